// Length-checked, little-endian access to bytes that are stored or sent: files, profiles, the pipe, resources.
#pragma once

#include "platform/kernel/types.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

namespace platform {

using Bytes = std::vector<BYTE>;
using ByteView = std::span<const BYTE>;

template <typename T>
concept StoredNumber = std::is_arithmetic_v<T> || std::is_enum_v<T>;

inline ByteView AsBytes(const void* data, std::size_t size)
{
    return {static_cast<const BYTE*>(data), size};
}
inline ByteView AsBytes(std::string_view text)
{
    return AsBytes(text.data(), text.size());
}
inline std::string_view AsText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Reading past the end yields zeros and empty views and sets Failed() for good, so a caller may read a whole record
// and ask once.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes)
        : m_bytes(bytes)
    {
    }

    bool Failed() const { return m_failed; }
    std::size_t Offset() const { return m_offset; }
    std::size_t Remaining() const { return m_bytes.size() - m_offset; }

    void Seek(std::size_t offset)
    {
        m_failed |= offset > m_bytes.size();
        m_offset = m_failed ? m_bytes.size() : offset;
    }

    ByteView ReadBytes(std::size_t count)
    {
        m_failed |= count > Remaining();
        Seek(m_offset + count);
        return m_failed ? ByteView() : m_bytes.subspan(m_offset - count, count);
    }

    template <StoredNumber T>
    T Read()
    {
        T value{};
        if (ByteView bytes = ReadBytes(sizeof value); !bytes.empty())
            std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }

    // A text that ends with a NUL.
    std::string_view ReadText()
    {
        ByteView rest = m_bytes.subspan(m_offset);
        return ReadField(std::find(rest.begin(), rest.end(), 0) - rest.begin() + 1);
    }

    // A text in a field of fixed size, which it may fill without a NUL.
    std::string_view ReadField(std::size_t size)
    {
        std::string_view field = AsText(ReadBytes(size));
        return field.substr(0, field.find('\0'));
    }

private:
    ByteView m_bytes;
    std::size_t m_offset = 0;
    bool m_failed = false;
};

class ByteWriter {
public:
    std::size_t Size() const { return m_bytes.size(); }
    ByteView View() const { return m_bytes; }
    Bytes Take() { return std::move(m_bytes); }

    void WriteBytes(ByteView bytes) { std::copy(bytes.begin(), bytes.end(), Grow(bytes.size())); }
    void WriteZeros(std::size_t count) { Grow(count); }

    template <StoredNumber T>
    void Write(T value)
    {
        WriteBytes(AsBytes(&value, sizeof value));
    }

    // Replaces a number written earlier, such as a length that was not yet known.
    template <StoredNumber T>
    void Patch(std::size_t offset, T value)
    {
        m_bytes.resize(std::max(Size(), offset + sizeof value));
        std::memcpy(&m_bytes[offset], &value, sizeof value);
    }

    void WriteText(std::string_view text) { WriteField(text, text.size() + 1); }

    // Pads with NULs; a text too long is cut so that one NUL remains.
    void WriteField(std::string_view text, std::size_t size)
    {
        text = text.substr(0, size ? size - 1 : 0);
        std::copy(text.begin(), text.end(), Grow(size));
    }

private:
    Bytes::iterator Grow(std::size_t count)
    {
        m_bytes.resize(Size() + count);
        return m_bytes.end() - static_cast<std::ptrdiff_t>(count);
    }

    Bytes m_bytes;
};

} // namespace platform

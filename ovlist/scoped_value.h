// Sets a variable for as long as a scope lasts.
#pragma once

#include <type_traits>
#include <utility>

namespace ovlist {

template <typename T>
class ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable(variable)
        , m_previous(std::exchange(variable, value))
    {
    }
    ~ScopedValue() { m_variable = m_previous; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& m_variable;
    T m_previous;
};

} // namespace ovlist

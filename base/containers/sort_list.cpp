#include "base/containers/sort_list.h"

#include "base/memory/raw_memory.h"
#include "base/trap/trap_frame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The maximum block size grows by the base size with every so many blocks.
constexpr ULONG kBlocksPerSizeStep = 128;
constexpr BYTE kVacatedByte = 0xEE;

// The first number below `count` for which `isBefore` is false, or `count`.
template <typename Predicate>
ULONG PartitionPoint(ULONG count, Predicate isBefore)
{
    ULONG low = 0;
    while (low < count) {
        ULONG middle = low + (count - low) / 2;
        if (isBefore(middle))
            low = middle + 1;
        else
            count = middle;
    }
    return low;
}

} // namespace

CRySortList::CRySortList(ULONG elementSize, Duplicates duplicates, ULONG baseBlockSize)
    : m_baseBlockSize(baseBlockSize)
    , m_maxBlockSize(baseBlockSize)
    , m_elementSize(elementSize)
    , m_duplicates(duplicates)
{
}

CRySortList::~CRySortList()
{
    Clear();
}

CRySortList& CRySortList::operator=(const CRySortList& other)
{
    CRyTrapFrame frame("CRySortList::operator=");
    if (this == &other)
        return *this;
    Clear();
    m_baseBlockSize = other.m_baseBlockSize;
    m_maxBlockSize = other.m_maxBlockSize;
    m_elementSize = other.m_elementSize;
    m_duplicates = other.m_duplicates;
    for (ULONG block = 0; block < other.BlockCount(); ++block) {
        InsertBlock(block, other.Block(block).Data(), other.Block(block).Used());
        m_count += CountIn(block);
    }
    return *this;
}

bool CRySortList::Find(const void* key, UWORD argument, Cursor* cursor) const
{
    return FindFirst(key, argument, cursor);
}

bool CRySortList::Find(const void* key, UWORD argument, ULONG* index) const
{
    return FindFirst(key, argument, index);
}

bool CRySortList::FindFirst(const void* key, UWORD argument, Cursor* cursor) const
{
    CRyTrapFrame frame("CRySortList::Find");
    *cursor = Search(key, argument, Bound::Lower);
    const void* element = Get(*cursor);
    return element && Compare(key, argument, element) == 0;
}

bool CRySortList::FindFirst(const void* key, UWORD argument, ULONG* index) const
{
    Cursor cursor;
    bool found = FindFirst(key, argument, &cursor);
    *index = Cur2Idx(cursor);
    return found;
}

bool CRySortList::FindLast(const void* key, UWORD argument, Cursor* cursor) const
{
    ULONG index = 0;
    bool found = FindLast(key, argument, &index);
    *cursor = CursorOf(index);
    return found;
}

bool CRySortList::FindLast(const void* key, UWORD argument, ULONG* index) const
{
    CRyTrapFrame frame("CRySortList::FindLast");
    ULONG behind = Cur2Idx(Search(key, argument, Bound::Upper));
    bool found = behind > 0 && Compare(key, argument, Get(behind - 1)) == 0;
    *index = found ? behind - 1 : behind;
    return found;
}

ULONG CRySortList::FindBlock(ULONG index) const
{
    if (BlockCount() < 2)
        return 0;
    CreateStartIndex();
    return PartitionPoint(BlockCount() - 1, [&](ULONG block) { return Block(block + 1).startIndex <= index; });
}

ULONG CRySortList::FindBlock(const void* key, UWORD argument, Edge* edge) const
{
    Cursor cursor;
    bool found = Find(key, argument, &cursor);
    *edge = Edge::None;
    if (found && cursor.position == 0)
        *edge = Edge::First;
    else if (found && Compare(key, argument, LastElement(cursor.block)) == 0)
        *edge = Edge::Last;
    return cursor.block;
}

void* CRySortList::Get(ULONG index) const
{
    return index < m_count ? Get(CursorOf(index)) : nullptr;
}

void* CRySortList::Get(Cursor cursor) const
{
    if (cursor.block >= BlockCount() || cursor.position >= CountIn(cursor.block))
        return nullptr;
    return Element(cursor.block, cursor.position);
}

ULONG CRySortList::Cur2Idx(Cursor cursor) const
{
    if (cursor.block >= BlockCount())
        return m_count;
    CreateStartIndex();
    return Block(cursor.block).startIndex + cursor.position;
}

bool CRySortList::Insert(const void* key, UWORD argument, const void* element)
{
    Cursor cursor;
    if (Find(key, argument, &cursor) && m_duplicates == Duplicates::Refused)
        return false;
    Insert(cursor, element);
    return true;
}

void CRySortList::Insert(Cursor cursor, const void* element)
{
    CRyTrapFrame frame("CRySortList::Insert");
    if (BlockCount() == 0) {
        InsertBlock(0, element, m_elementSize);
    } else {
        if (!Get(cursor))
            cursor = CursorOf(std::min(Cur2Idx(cursor), m_count));
        if (Block(cursor.block).Used() >= m_maxBlockSize && CountIn(cursor.block) > 1)
            cursor = Split(cursor);
        Block(cursor.block).Insert(cursor.position * m_elementSize, element, m_elementSize);
        MarkStaleAfter(cursor.block);
    }
    ++m_count;
}

bool CRySortList::Del(const void* key, UWORD argument)
{
    Cursor cursor;
    return Find(key, argument, &cursor) && Del(cursor);
}

bool CRySortList::Del(Cursor cursor)
{
    CRyTrapFrame frame("CRySortList::Del");
    if (!Get(cursor))
        return false;
    Block(cursor.block).Remove(cursor.position * m_elementSize, m_elementSize);
    MarkStaleAfter(cursor.block);
    if (CountIn(cursor.block) == 0)
        RemoveBlock(cursor.block);
    --m_count;
    return true;
}

bool CRySortList::Del(ULONG index)
{
    return Del(CursorOf(index));
}

void CRySortList::Clear()
{
    CRyTrapFrame frame("CRySortList::Clear");
    for (ULONG block = 0; block < BlockCount(); ++block)
        DeleteBlock(&Block(block));
    m_index.Free();
    m_count = 0;
    m_firstStaleBlock = 0;
    CalcMaxBlockSize();
}

void CRySortList::Import(const void* elements, ULONG count)
{
    CRyTrapFrame frame("CRySortList::Import");
    const auto* next = static_cast<const BYTE*>(elements);
    while (count > 0) {
        ULONG chunk = std::clamp<ULONG>(m_maxBlockSize / m_elementSize, 1, count);
        InsertBlock(BlockCount(), next, chunk * m_elementSize);
        next += chunk * m_elementSize;
        count -= chunk;
        m_count += chunk;
        CalcMaxBlockSize();
    }
    CreateStartIndex();
}

void CRySortList::ExportData(UWORD argument)
{
    CRyTrapFrame frame("CRySortList::ExportData");
    for (ULONG block = 0; block < BlockCount(); ++block)
        ExportBlock(Block(block).Data(), Block(block).Used(), argument);
}

ULONG CRySortList::SetMem(UWORD argument)
{
    CRyTrapFrame frame("CRySortList::SetMem");
    ULONG result = BlockCount() ? SetBlockMem(m_index, argument) : 0;
    for (ULONG block = 0; block < BlockCount() && result == 0; ++block)
        result = SetBlockMem(Block(block), argument);
    return result;
}

bool CRySortList::CmpCounts() const
{
    ULONG count = 0;
    for (ULONG block = 0; block < BlockCount(); ++block)
        count += CountIn(block);
    return count == m_count;
}

void CRySortList::CreateStartIndex() const
{
    for (ULONG& block = m_firstStaleBlock; block < BlockCount(); ++block)
        Block(block).startIndex = block ? Block(block - 1).startIndex + CountIn(block - 1) : 0;
}

void CRySortList::CalcMaxBlockSize()
{
    m_maxBlockSize = m_baseBlockSize * std::max<ULONG>(BlockCount() / kBlocksPerSizeStep, 1);
}

void* CRySortList::AllocMem(std::size_t size)
{
    return std::malloc(size);
}

void CRySortList::FreeMem(void* memory)
{
    std::free(memory);
}

int CRySortList::Compare(const void* key, UWORD, const void* element) const
{
    return std::memcmp(key, element, m_elementSize);
}

void CRySortList::ExportBlock(const void*, ULONG, UWORD) { }

ULONG CRySortList::SetBlockMem(CSortListMem&, UWORD)
{
    return 0;
}

// The first element that is not below the key (Lower) or is above it (Upper); else the end of the last block.
CRySortList::Cursor CRySortList::Search(const void* key, UWORD argument, Bound bound) const
{
    if (m_count == 0)
        return {};
    auto isBefore = [&](const void* element) {
        int order = Compare(key, argument, element);
        return order > 0 || (order == 0 && bound == Bound::Upper);
    };
    ULONG block = PartitionPoint(BlockCount() - 1, [&](ULONG number) { return isBefore(LastElement(number)); });
    return {block, PartitionPoint(CountIn(block), [&](ULONG position) { return isBefore(Element(block, position)); })};
}

CRySortList::Cursor CRySortList::CursorOf(ULONG index) const
{
    ULONG block = FindBlock(index);
    return {block, block ? index - Block(block).startIndex : index};
}

void CRySortList::InsertBlock(ULONG number, const void* elements, ULONG size)
{
    void* memory = AllocMem(sizeof(CBlock));
    if (!memory)
        throw ULONG{0};
    auto* block = new (memory) CBlock(*this);
    try {
        block->Insert(0, elements, size);
        m_index.Insert(number * sizeof block, &block, sizeof block);
    } catch (ULONG) {
        DeleteBlock(block);
        throw;
    }
    m_firstStaleBlock = std::min(m_firstStaleBlock, number);
}

void CRySortList::RemoveBlock(ULONG number)
{
    DeleteBlock(&Block(number));
    m_index.Remove(number * sizeof(CBlock*), sizeof(CBlock*));
    m_firstStaleBlock = std::min(m_firstStaleBlock, number);
    CalcMaxBlockSize();
}

void CRySortList::DeleteBlock(CBlock* block)
{
    block->~CBlock();
    FreeMem(block);
}

// Moves the upper half of the cursor's block into a new one. Returns the cursor's place afterwards.
CRySortList::Cursor CRySortList::Split(Cursor cursor)
{
    CalcMaxBlockSize();
    CBlock& full = Block(cursor.block);
    ULONG kept = CountIn(cursor.block) / 2;
    ULONG keptSize = kept * m_elementSize;
    InsertBlock(cursor.block + 1, full.Data() + keptSize, full.Used() - keptSize);
    RyMemSet(full.Data() + keptSize, kVacatedByte, full.Used() - keptSize);
    full.SetSize(keptSize);
    return cursor.position > kept ? Cursor{cursor.block + 1, cursor.position - kept} : cursor;
}

void CRySortList::MarkStaleAfter(ULONG block)
{
    m_firstStaleBlock = std::min(m_firstStaleBlock, block + 1);
}

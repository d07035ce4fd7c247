// A sorted sequence of fixed-size elements, kept in blocks so that an insert or a delete moves only one block's bytes.
#pragma once

#include "platform/kernel/types.h"

// Elements are copied as bytes and aligned as in an array. A derived list orders them by overriding Compare. One that
// overrides FreeMem must call Clear in its own destructor. Not locked, and even reading by index may update the list.
// A failed allocation throws ULONG 0 and leaves the list as it was.
class CRySortList {
public:
    static constexpr ULONG kBaseBlockSize = 8192;

    enum class Duplicates { Refused, Allowed };

    struct Cursor {
        ULONG block = 0;
        ULONG position = 0;
    };

    // Where a key lies in the block that FindBlock chose.
    enum class Edge { First = -1, None = 0, Last = 1 };

    // A growable buffer whose memory comes from its list.
    class CSortListMem {
    public:
        explicit CSortListMem(CRySortList& owner)
            : m_owner(owner)
        {
        }
        ~CSortListMem();
        CSortListMem(const CSortListMem&) = delete;
        CSortListMem& operator=(const CSortListMem&) = delete;

        BYTE* Data() const { return m_data; }
        ULONG Used() const { return m_used; }
        ULONG Allocated() const { return m_allocated; }

        void SetSize(ULONG size);
        void Insert(ULONG offset, const void* source, ULONG size);
        void Remove(ULONG offset, ULONG size);
        void Free();

    private:
        ULONG m_used = 0;
        ULONG m_allocated = 0;
        CRySortList& m_owner;
        BYTE* m_data = nullptr;
    };

    struct CBlock : CSortListMem {
        using CSortListMem::CSortListMem;
        ULONG startIndex = 0;
    };

    explicit CRySortList(
        ULONG elementSize, Duplicates duplicates = Duplicates::Refused, ULONG baseBlockSize = kBaseBlockSize);
    virtual ~CRySortList();
    CRySortList(const CRySortList&) = delete;
    CRySortList& operator=(const CRySortList& other);

    ULONG Count() const { return m_count; }
    ULONG BlockCount() const { return m_index.Used() / sizeof(CBlock*); }
    ULONG ElementSize() const { return m_elementSize; }
    ULONG MaxBlockSize() const { return m_maxBlockSize; }

    // These give the element's place, or the place where it would go. `argument` is passed on to Compare.
    bool Find(const void* key, UWORD argument, Cursor* cursor) const;
    bool Find(const void* key, UWORD argument, ULONG* index) const;
    // The same for the first and the last of several equal elements.
    bool FindFirst(const void* key, UWORD argument, Cursor* cursor) const;
    bool FindFirst(const void* key, UWORD argument, ULONG* index) const;
    bool FindLast(const void* key, UWORD argument, Cursor* cursor) const;
    bool FindLast(const void* key, UWORD argument, ULONG* index) const;

    ULONG FindBlock(ULONG index) const;
    ULONG FindBlock(const void* key, UWORD argument, Edge* edge) const;

    // Null where there is no element. Valid until the next change.
    void* Get(ULONG index) const;
    void* Get(Cursor cursor) const;
    // The element, which must exist, as its own type.
    template <typename Element, typename Place>
    Element& At(Place place) const
    {
        return *static_cast<Element*>(Get(place));
    }
    ULONG Cur2Idx(Cursor cursor) const;

    // False when an equal element exists and duplicates are refused. `element` must not lie in the list.
    bool Insert(const void* key, UWORD argument, const void* element);
    void Insert(Cursor cursor, const void* element);

    // False when there is no such element.
    bool Del(const void* key, UWORD argument);
    bool Del(Cursor cursor);
    bool Del(ULONG index);
    void Clear();

    // Appends elements that are already in order.
    void Import(const void* elements, ULONG count);
    // Calls ExportBlock for each block in order.
    void ExportData(UWORD argument);
    // Calls SetBlockMem for the block index and each block until one call returns non-zero, and returns that.
    ULONG SetMem(UWORD argument);
    // Whether the blocks hold as many elements as the list has counted.
    bool CmpCounts() const;

    void CreateStartIndex() const;
    void CalcMaxBlockSize();

protected:
    virtual void* AllocMem(std::size_t size);
    virtual void FreeMem(void* memory);
    // Below, at or above 0 as the key sorts before, with or after the element. By default byte by byte.
    virtual int Compare(const void* key, UWORD argument, const void* element) const;
    virtual void ExportBlock(const void* data, ULONG size, UWORD argument);
    virtual ULONG SetBlockMem(CSortListMem& buffer, UWORD argument);

private:
    enum class Bound { Lower, Upper };

    CBlock& Block(ULONG number) const { return *reinterpret_cast<CBlock**>(m_index.Data())[number]; }
    ULONG CountIn(ULONG block) const { return Block(block).Used() / m_elementSize; }
    BYTE* Element(ULONG block, ULONG position) const { return Block(block).Data() + position * m_elementSize; }
    BYTE* LastElement(ULONG block) const { return Block(block).Data() + Block(block).Used() - m_elementSize; }
    Cursor Search(const void* key, UWORD argument, Bound bound) const;
    Cursor CursorOf(ULONG index) const;
    void InsertBlock(ULONG number, const void* elements, ULONG size);
    void RemoveBlock(ULONG number);
    void DeleteBlock(CBlock* block);
    Cursor Split(Cursor cursor);
    void MarkStaleAfter(ULONG block);

    CSortListMem m_index{*this};
    ULONG m_baseBlockSize;
    ULONG m_maxBlockSize;
    ULONG m_count = 0;
    ULONG m_elementSize;
    Duplicates m_duplicates;
    // The start indices from this block on are out of date.
    mutable ULONG m_firstStaleBlock = 0;
};

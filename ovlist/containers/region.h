// A set of cells, kept as ranges: the selection or one of the two emphasis sets. It repaints and reports exactly the
// cells that came or went, once the set is whole again. Window thread only.
#pragma once

#include "ovlist/containers/range_edit.h"
#include "ovlist/containers/sort_list.h"

#include <optional>

// A stack of steps that are still to be done.
class CUpdate {
public:
    enum class Operation { Delete, Insert, Repaint, Notify };

    struct Step {
        Operation operation;
        SOVListChange range;
    };

    bool IsEmpty() const { return m_steps.empty(); }
    void Push(Operation operation, const SOVListChange& range) { m_steps.push_back({operation, range}); }
    std::optional<Step> Pop();
    void Clear() { m_steps.clear(); }

private:
    std::vector<Step> m_steps;
};

class CRegion : private CSortList {
public:
    class Owner {
    public:
        virtual LONG RowCount() const = 0;
        virtual LONG ColumnCount() const = 0;
        virtual bool IsCellMode() const = 0;
        virtual void InvalidateRegion(const SRegion* range) = 0;
        virtual MRESULT Notify(USHORT code, MPARAM mp2) = 0;

    protected:
        ~Owner() = default;
    };

    enum class Announce { No, Yes };

    CRegion(Owner& owner, ULONG kind);

    // The flags go into the notifications. False when nothing changed.
    bool Insert(const SRegion& range, ULONG flags, Announce announce = Announce::Yes);
    bool Delete(const SRegion& range, ULONG flags, Announce announce = Announce::Yes);
    bool Clear(ULONG flags, Announce announce = Announce::Yes);

    // Follows rows that are inserted (delta > 0) or about to be removed at a row. New rows are never in the set.
    void Move(LONG row, LONG delta);

    // A column of OVL_ALL stands for any.
    const SRegion* Find(LONG row, LONG col) const;
    const SRegion* FindOrFollowing(LONG row, LONG col) const;
    const SRegion* Get(ULONG index) const;

    using CSortList::Count;
    LONG CountRows() const;

private:
    using Cells = std::vector<SRegion>;
    using Membership = ovlist::Membership;

    int Compare(const void* key, UWORD argument, const void* element) const override;
    ULONG IndexOf(LONG row, LONG col) const;
    Cells RangesIn(ovlist::Range rows) const;

    // These change the set without a word, and return the cells that came or went.
    Cells UpdateInsertRow(ovlist::Range rows) { return UpdateInsertCell({rows.first, rows.last}); }
    Cells UpdateDeleteRow(ovlist::Range rows) { return UpdateDeleteCell({rows.first, rows.last}); }
    Cells UpdateInsertCell(const SRegion& range) { return Change(range, Membership::In); }
    Cells UpdateDeleteCell(const SRegion& range) { return Change(range, Membership::Out); }
    Cells Change(SRegion range, Membership membership);

    void Replace(const Cells& oldRanges, const Cells& newRanges);
    void QueueAnnouncements(const Cells& changed, Membership membership, ULONG flags);
    void RunUpdates(CUpdate& steps);
    void EndUpdate();

    Owner& m_owner;
    ULONG m_kind;
    CUpdate m_announcements;
    bool m_announcing = false;
};

#pragma once

#include "core/Record.h"

/// A table of dated events, of which one runs at a time. Rows are keyed by "FID"; one may run from its "StartTime" to
/// its "EndTime", both included, if its "OpenState" allows.
class EventCalendar {
public:
    explicit EventCalendar(Record table);

    Record getRow(int fid) const { return m_table.getRecord(fid); }
    bool isOpen(int fid, int64_t now) const;

    /// Keeps the event that `save` names while that is open, else takes the first open row. False when it is not the
    /// saved event, so that the saved progress must start over.
    bool select(const Record& save);

    /// What the last selection chose; 0 and no row for none.
    int getCurrentFID() const { return m_currentFID; }
    Record getCurrentRow() const { return getRow(m_currentFID); }
    int getCurrentType() const;
    std::string getLocalizedColumn(std::string_view column) const;

private:
    struct Window {
        int fid;
        int64_t start;
        int64_t end;

        bool contains(int64_t time) const { return start <= time && time <= end; }
    };

    Record m_table;
    std::vector<Window> m_windows; ///< Read once: screens select many times a second, among years of rows.
    int m_currentFID = 0;
};

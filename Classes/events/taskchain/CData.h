#pragma once

/// The award of a task unit, or the price of reopening it.
class CData {
public:
    static constexpr int kUnset = -1;

    static CData create(int type, int count)
    {
        CData data;
        data.setType(type);
        data.setCount(count);
        return data;
    }

    /// A `tGameResType`.
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    int getCount() const { return m_count; }
    void setCount(int count) { m_count = count; }

private:
    int m_type = kUnset;
    int m_count = 0;
};

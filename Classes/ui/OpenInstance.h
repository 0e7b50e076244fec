#pragma once

/// Gives a screen `getInstance()`: the one made last, until it is destroyed, or else null.
///
///     class CWarehouseLayer : public ScaleInLayer, public OpenInstance<CWarehouseLayer> { ... };
template <class Screen>
class OpenInstance {
public:
    static Screen* getInstance() { return static_cast<Screen*>(s_open); }

    OpenInstance(const OpenInstance&) = delete;

protected:
    OpenInstance() { s_open = this; }
    ~OpenInstance() { forgetInstance(); }

    /// For a screen that counts as closed before it is destroyed.
    void forgetInstance()
    {
        if (s_open == this)
            s_open = nullptr;
    }

private:
    static inline OpenInstance* s_open = nullptr;
};

#pragma once

#include "engine/actions/Action.h"

/// Counts a label's number up or down. `maxWidth` and `commas` are those of `GameUtils::setFormatValueWithLabel`.
class CCLabelNumberValueTo : public engine::Action {
public:
    static CCLabelNumberValueTo* create(float duration, int64_t from, int64_t to, float maxWidth = -1,
                                        bool commas = false)
    {
        return engine::create<CCLabelNumberValueTo>(duration, from, to, maxWidth, commas);
    }

    CCLabelNumberValueTo(float duration, int64_t from, int64_t to, float maxWidth, bool commas);

    void update(float progress) override;

private:
    int64_t m_from;
    int64_t m_to;
    float m_maxWidth;
    bool m_commas;
};

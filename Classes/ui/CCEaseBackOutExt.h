#pragma once

#include "engine/actions/Actions.h"

/// A back-out ease whose overshoot can be chosen; an amplitude of 0 gives none.
class CCEaseBackOutExt : public engine::EaseAction {
public:
    static CCEaseBackOutExt* create(engine::Action* inner, float amplitude)
    {
        return inner ? engine::create<CCEaseBackOutExt>(inner, amplitude) : nullptr;
    }

    CCEaseBackOutExt(engine::Action* inner, float amplitude)
        : EaseAction(inner, [amplitude](float time) {
              const float u = time - 1;
              return u * u * ((amplitude + 1) * u + amplitude) + 1;
          })
    {
    }

    /// The way back has the usual overshoot.
    engine::Action* reverse() const override
    {
        engine::Action* back = getInner()->reverse();
        return back ? engine::action::easeBackIn(back) : nullptr;
    }
};

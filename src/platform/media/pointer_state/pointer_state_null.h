#pragma once

#include "pointer_state/pointer_state.h"

namespace am {

class pointer_state_null : public pointer_state
{
public:
    bool query(int& x, int& y, unsigned& buttons) override;
};

} // namespace am

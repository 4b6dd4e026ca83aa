/*
 * Passes the click that Control's press handling leads to on to the onClick event.
 */
#include "engine/ui/Button.h"

namespace brakvel {

BRAKVEL_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    FIELD(onClick);
}

void Button::OnClick(const Pointer&) { onClick.Invoke(); }

}  // namespace brakvel

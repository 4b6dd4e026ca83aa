/*
 * Writes the first key's legend on the label at creation; six key names get a shorter word or an
 * arrow, and others appear as they stand.
 */
#include "engine/ui/Shortcut.h"

#include "engine/ui/Text.h"

namespace brakvel {
namespace {

// The result may point into the key passed in, so it must not outlive that string.
std::string_view Legend(std::string_view key) {
    constexpr std::pair<std::string_view, std::string_view> legends[] = {
        {"Escape", "Esc"}, {"Return", "Enter"}, {"Left", "←"}, {"Right", "→"}, {"Up", "↑"}, {"Down", "↓"}};
    for (const auto& [name, legend] : legends)
        if (name == key) return legend;
    return key;
}

}  // namespace

BRAKVEL_COMPONENT(Shortcut);

void Shortcut::Describe(Fields& fields) {
    REQUIRED(keys);
    FIELD(label);
}

void Shortcut::OnCreate() {
    if (label && !keys.empty()) label->SetText(Legend(keys.front()));
}

}  // namespace brakvel

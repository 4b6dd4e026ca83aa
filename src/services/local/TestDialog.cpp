/*
 * Open makes a dialog that outlasts a change of scene and stores the callback in it. Answer
 * destroys the dialog and calls back with the choice.
 */
#include "services/local/TestDialog.h"

namespace brakvel {

BRAKVEL_COMPONENT(TestDialog);

void TestDialog::Open(World& world, std::string_view path, std::function<void(const std::string&)> answered) {
    Object& dialog = world.Instantiate(path);
    dialog.MakePersistent();
    dialog.Get<TestDialog>()->answered = std::move(answered);
}

void TestDialog::Answer(const std::string& choice) {
    GetObject().Destroy();
    // The callback is emptied before it runs, so a second answer does nothing.
    if (answered) std::exchange(answered, {})(choice);
}

}  // namespace brakvel

#include "game/launch/SaveNotice.h"

#include "engine/storage/Preferences.h"

namespace brakvel {

BRAKVEL_COMPONENT(SaveNotice);

void SaveNotice::Describe(Fields& fields) { REQUIRED(notice); }

void SaveNotice::OnStart() { notice->SetActive(Use<Preferences>().StartedAnew()); }

}  // namespace brakvel

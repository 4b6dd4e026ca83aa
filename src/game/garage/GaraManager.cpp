/*
 * Puts the chosen bike and rider on the garage's stand and keeps the labels, buttons and panels in
 * line with them. OnStart merges the remote list into the catalogue, then settles the save, then
 * reads the choice; that order matters because positions are meaningful only once the catalogue is
 * sorted. Afterwards a selection sets `motoIndex` or `riderIndex`, and ChangeMoto spawns or reuses
 * the bike and refreshes the texts through SetUi. The choice is held here until Save writes it,
 * which Ride does before it opens the choice of mode.
 */
#include "game/garage/GaraManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/analytics/FirebaseAnalyticsControl.h"
#include "game/garage/BikeTexts.h"
#include "game/garage/ChooseBike.h"
#include "game/garage/Skins.h"
#include "game/garage/UpgradeManager.h"
#include "game/launch/RemoteConfigController.h"
#include "game/localization/Localized.h"
#include "game/run/Money.h"
#include "game/run/MotoInstance.h"
#include "game/widgets/ScreenCues.h"

namespace brakvel {
namespace {

/// The bike may settle on its springs and be turned, but neither roll away nor fall over.
constexpr Constraints heldOnStand{.position = {true, false, true}, .rotation = {true, false, true}};
constexpr Vec2 usualPicturePlace{-33, 71};
constexpr Vec2 raisedPicturePlace{-33, 120};  ///< clear of the customisation's tabs

// `end` is exclusive. For 0 to 6, going left from 0 gives -1 and so 5, and going right from 5
// gives 6 and so 0.
int Wrapped(int index, int first, int end) { return index < first ? end - 1 : index >= end ? first : index; }

}  // namespace

BRAKVEL_COMPONENT(GaraManager);

void GaraManager::SyncAndSortBikeList(std::vector<Bike>& localBikes,
                                      const std::vector<BikeRemoteData>& remoteDataList) {
    // Gives -1 for a bike the list does not name, so those sort ahead of the named ones: catalogue
    // A, B, C with remote C, A becomes B, C, A.
    const auto remotePosition = [&](const Bike& bike) -> ptrdiff_t {
        const auto found = std::ranges::find(remoteDataList, bike.Name, &BikeRemoteData::Name);
        return found == remoteDataList.end() ? -1 : found - remoteDataList.begin();
    };
    // Overwrites just the remote part of a bike; its templates and `assetPosition` stay.
    for (Bike& bike : localBikes)
        if (const ptrdiff_t position = remotePosition(bike); position >= 0)
            static_cast<BikeRemoteData&>(bike) = remoteDataList[static_cast<size_t>(position)];

    // The bikes that the list does not name keep the catalogue's own order, not what an earlier merge left, so that one
    // list always gives one order: purchases are kept by name, but the bike list and a run go by position.
    std::ranges::sort(localBikes, {},
                      [&](const Bike& bike) { return std::pair(remotePosition(bike), bike.assetPosition); });
    // A swap, not a shift: if only A is a default bike, B, C, A becomes A, C, B. The default bike
    // has to lead because position 0 is what the bike list falls back to.
    const auto firstDefault = std::ranges::find_if(localBikes, &Bike::isDefault);
    if (firstDefault != localBikes.end()) std::iter_swap(localBikes.begin(), firstDefault);
}

void GaraManager::Describe(Fields& fields) {
    REQUIRED(data);
    REQUIRED(posSpawn);
    REQUIRED(money);
    REQUIRED(rawImage);
    FIELD(garaState);
    REQUIRED(main);
    REQUIRED(chooseRacer);
    REQUIRED(chooseBike);
    REQUIRED(upgradeManager);
    REQUIRED(bikeControls);
    REQUIRED(groupBuy);
    REQUIRED(groupOwned);
    REQUIRED(objBuyMoney);
    REQUIRED(objBuyRW);
    REQUIRED(btnSell);
    REQUIRED(nameText);
    REQUIRED(desText);
    REQUIRED(priceBuy);
    REQUIRED(priceSell);
    REQUIRED(chooseMode);

    STATE(moto);
    STATE(riderIndex);
    STATE(minIndexRider);
    STATE(maxIndexRider);
    STATE(motoIndex);
    STATE(minIndexBike);
    STATE(maxIndexBike);

    OPERATION(ButtonLeftRider);
    OPERATION(ButtonRightRider);
    OPERATION(ButtonLeftBike);
    OPERATION(ButtonRightBike);
    OPERATION(SelectBike);
    OPERATION(SelectCharacter);
    OPERATION(ChangeStateViaButton);
    OPERATION(Ride);
    OPERATION(Save);
    DescribeShop(fields);
    DescribeDaily(fields);
}

void GaraManager::OnCreate() { Instance = this; }

void GaraManager::OnStart() {
    money->Init();
    MergeRemoteList();
    maxIndexBike = static_cast<int>(data->BikeList.size());
    Saved().Settle();

    const auto& preferences = Use<Preferences>();
    riderIndex = preferences.GetIndex(BikeData::chosenRiderKey, static_cast<size_t>(maxIndexRider));
    motoIndex = Saved().Chosen();
    ChangeMoto();
    Skins::ApplyStored(preferences, *moto);

    TrackUserPlay();
    OpenRequestedPanel();
}

void GaraManager::MergeRemoteList() {
    // The catalogue lives as long as the launch. Merging the same list again would change nothing, and what is said
    // of it is said once.
    const std::string& text = RemoteConfigController::instance->dataBike;
    // The text is recorded before it is parsed, so a list that is refused is not parsed or logged
    // again either.
    if (std::exchange(data->judgedRemote, text) == text) return;
    const auto remote = ListDataBike::Parse(text);
    if (!remote) return;
    for (const BikeRemoteData& bike : remote->BikeList)
        if (std::ranges::find(data->BikeList, bike.Name, &Bike::Name) == data->BikeList.end())
            Log::Warning("The remote value dataBike names \"{}\", which the catalogue does not have: it is left out",
                         bike.Name);
    // Merged in a copy, so that a list refused below leaves the catalogue as it was.
    std::vector<Bike> merged = data->BikeList;
    SyncAndSortBikeList(merged, remote->BikeList);
    // A new player would have no bike to ride.
    if (std::ranges::none_of(merged, &Bike::isDefault))
        return ListDataBike::PassOver("it leaves no bike owned from the start");
    data->BikeList = std::move(merged);
}

void GaraManager::ChangeLanguage() {
    if (moto) SetUi();
}

void GaraManager::ButtonLeftRider() { SelectCharacter(Wrapped(riderIndex - 1, minIndexRider, maxIndexRider)); }
void GaraManager::ButtonRightRider() { SelectCharacter(Wrapped(riderIndex + 1, minIndexRider, maxIndexRider)); }
void GaraManager::ButtonLeftBike() { StepBike(-1); }
void GaraManager::ButtonRightBike() { StepBike(1); }

void GaraManager::StepBike(int step) {
    // The arrows also go back to the first rider index; SelectBike alone keeps the present one.
    riderIndex = 0;
    SelectBike(Wrapped(motoIndex + step, minIndexBike, maxIndexBike));
}

void GaraManager::SelectBike(int index) {
    PlayClick();
    motoIndex = index;
    ChangeMoto();
}

void GaraManager::SelectCharacter(int index) {
    PlayClick();
    riderIndex = index;
    moto->ChangeRiderGara();
}

void GaraManager::ChangeMoto() {
    if (moto) moto->GetObject().SetActive(false);
    // A position not shown before gives an empty handle here and is spawned; after that the same
    // object is switched on and off. The keys hold because OnStart sorts the catalogue before it
    // spawns the first bike.
    Handle<Object>& bike = motosSpawned[motoIndex];
    if (!bike) bike = GetWorld().Instantiate(*ShownBike().bikeTemplate);
    moto = bike->Get<MotoInstance>();
    moto->DisableAll();
    PlaceOnStand();
    bike->SetActive(true);
    SetUi();
}

void GaraManager::PlaceOnStand() {
    Object& bike = moto->GetObject();
    // Stops the bodies below the root too, since a reused bike may still carry speed from its last
    // time on the stand.
    for (RigidBody* body : bike.GetAllInTree<RigidBody>()) {
        body->SetVelocity(Vec3{0});
        body->SetAngularVelocity(Vec3{0});
    }
    Handle(bike.Get<RigidBody>())->constraints = heldOnStand;
    bike.Place(posSpawn->Position(), posSpawn->Rotation());
}

BikeSave GaraManager::Saved() const { return {Use<Preferences>(), *data}; }

void GaraManager::SetUi() {
    const Bike& bike = ShownBike();
    const bool owned = OwnsShownBike();
    groupBuy->SetActive(!owned);
    groupOwned->SetActive(owned);
    // A default bike is owned without a key, so there is nothing that Revoke could take away.
    btnSell->SetActive(!bike.isDefault);
    objBuyMoney->SetActive(!bike.isRW);
    objBuyRW->SetActive(bike.isRW);
    priceBuy->SetText(PriceText(bike.price));
    priceSell->SetText(Localized("btn_sell", FormatN1(SellPrice())));
    nameText->SetText(bike.Name);
    desText->SetText(DescriptionText(bike.Des));
}

void GaraManager::OpenRequestedPanel() {
    const Handle<GaraState>& carrier = GaraState::instance;
    // Takes the request and clears it, so that the next visit does not open the same panel again.
    // Without a request the panel set in `garaState` opens.
    const auto requested = carrier ? std::exchange(carrier->garaState, garaState::none) : garaState::none;
    ChangeState(requested == garaState::none ? garaState : requested);
}

void GaraManager::ChangeStateViaButton(int i) {
    // A number that names no panel reopens the current one.
    const bool isPanel = i >= 0 && i < static_cast<int>(garaState::none);
    ChangeState(isPanel ? static_cast<brakvel::garaState>(i) : garaState);
}

void GaraManager::ChangeState(brakvel::garaState state) {
    using enum brakvel::garaState;
    garaState = state;
    if (state == none) return;
    rawImage->at = state == upgrade ? raisedPicturePlace : usualPicturePlace;
    bikeControls->SetActive(state == main || state == chooseBike);
    // `using enum` hides the members of the same name, hence `this->` here and on the next line.
    this->main->SetActive(state == main);
    // Closing the bike list runs its RevertChange, which may change the bike on the stand.
    this->chooseBike->GetObject().SetActive(state == chooseBike);
    chooseRacer->SetActive(state == chooseracer);
    upgradeManager->GetObject().SetActive(state == upgrade);
}

void GaraManager::Ride() {
    PlayClick();
    RequestInterstitial(AdsPos::btnRide);
    Save();
    chooseMode->SetActive(true);
    FirebaseAnalyticsControl::Instance->LogEventCharacter(riderIndex + 1);
}

void GaraManager::Save() {
    Use<Preferences>().SetInt(BikeData::chosenRiderKey, riderIndex);
    Saved().Choose(motoIndex);
}

}  // namespace brakvel

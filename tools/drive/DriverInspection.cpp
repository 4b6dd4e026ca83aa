// The driver's commands that look at the game, and the one that moves the bike.

#include "drive/CommandText.h"
#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/CanvasSystem.h"
#include "game/riding/BikeController.h"
#include "game/run/MotoInstance.h"

namespace brakvel {
namespace {

constexpr float farthest = 5000;  ///< metres from the origin along each axis; every map lies well within
constexpr float fastest = 100;    ///< m/s either way; no bike comes near half of it

// Turns a missing type into an exception, which `Driver::Run` reports as an error answer.
const ComponentType& TypeNamed(const std::string& name) {
    const ComponentType* type = ComponentType::Named(name);
    if (!type) throw std::invalid_argument(Format("unknown component \"{}\"", name));
    return *type;
}

/// The player's own, if the bike has one; else the first that is live, or at least there.
Component& Subject(World& world, const ComponentType& type) {
    std::vector<Component*> candidates = world.FindAll(type, true);
    if (candidates.empty()) throw std::invalid_argument(Format("there is no {} now", type.name));
    // Tuples compare from left to right, so being active counts most, then belonging to the
    // player's bike, then being live. A component on an active bot therefore beats one on an
    // inactive part of the player's bike. Among equals `max` returns the first.
    const auto rank = [](const Component* component) {
        const Object& object = component->GetObject();
        const bool isPlayers = MotoInstance::instance && object.IsWithin(MotoInstance::instance->GetObject());
        return std::tuple(object.IsActive(), isPlayers, component->IsLive());
    };
    return *std::ranges::max(candidates, {}, rank);
}

Json BikeState(const MotoInstance& bike) {
    const Vec3 angles = bike.GetObject().EulerAngles();
    return Json::Record({{"position", Write(bike.GetObject().Position())},
                         {"speed", Length(bike.GetObject().Get<RigidBody>()->Velocity())},
                         {"pitch", WrapAngle(-angles.x)},
                         {"roll", WrapAngle(angles.z)},
                         {"yaw", WrapAngle(angles.y)},
                         {"cycle", bike.isCycle}});
}

}  // namespace

Json Driver::State(CommandText& text) {
    text.End();
    // Works without a bike too, as between runs: the `bike` field is then an empty `Json` and not
    // an error.
    return Json::Record({{"scene", GetWorld().scenes.ActiveName()},
                         {"time_scale", GetWorld().time.scale},
                         {"bike", MotoInstance::instance ? BikeState(*MotoInstance::instance) : Json()}});
}

Json Driver::Ui(CommandText& text) {
    text.End();
    CanvasSystem& canvases = GetWorld().Use<CanvasSystem>();
    Json controls = Json::List();
    for (const ControlInfo& control : canvases.ReachableControls()) {
        // Flips y so that rectangles use the top-left origin that the `pointer` command takes. On
        // a screen 720 high, a control whose upper edge is at 700 starts at 20. The rectangle is
        // written as left, top, width and height.
        const Vec2 topLeft{control.min.x, GetWorld().screenSize.y - control.max.y};
        controls.Append(Json::Record({{"name", control.name},
                                      {"action", control.actions.empty() ? "" : control.actions.front()},
                                      {"rect", Write(Vec4{topLeft, control.max - control.min})}}));
    }
    return Json::Record({{"controls", controls}, {"texts", Write(canvases.VisibleTexts())}});
}

Json Driver::Get(CommandText& text) {
    const std::string path = text.Rest();
    size_t dot = path.find('.');
    if (dot == path.npos) throw std::invalid_argument("expected Type.field");
    // The whole component is written out as JSON once, and the path is then followed inside that
    // copy.
    Json value = Write(Subject(GetWorld(), TypeNamed(path.substr(0, dot))));
    while (dot != path.npos) {
        const size_t start = dot + 1;
        // For "Type.a.b" the loop visits `a`, then `b`. At the last field `dot` becomes `npos`,
        // the length passed to `substr` is huge, and `substr` cuts it to the end of the text.
        dot = path.find('.', start);
        const Json* member = value.IsRecord() ? value.Find(path.substr(start, dot - start)) : nullptr;
        // The message holds the path up to the field that failed. A further name after a plain
        // value ends here as well.
        if (!member) throw std::invalid_argument(Format("unknown field \"{}\"", path.substr(0, dot)));
        // `member` points into `value`, so it is copied before `value` is overwritten.
        value = Json(*member);
    }
    return Json::Record({{"value", value}});
}

Json Driver::Find(CommandText& text) {
    Json objects = Json::List();
    // A type with no components gives an empty list, whereas `Get` throws; an unknown type name
    // throws in both.
    for (const Component* component : GetWorld().FindAll(TypeNamed(text.Rest())))
        objects.Append(
            Json::Record({{"name", component->Name()}, {"position", Write(component->GetObject().Position())}}));
    return Json::Record({{"objects", objects}});
}

Json Driver::Pref(CommandText& text) {
    // A key that isn't stored answers with an empty `Json`. A stored one keeps its type, since
    // `visit` builds the JSON from whichever alternative the value holds.
    const Preferences::Value* stored = GetWorld().Use<Preferences>().Find(text.Rest());
    return Json::Record(
        {{"value", stored ? std::visit([](const auto& value) { return Json(value); }, *stored) : Json()}});
}

Json Driver::Place(CommandText& text) {
    // Takes five numbers: x, y, z, yaw and speed, as in "place 10 0 -20 90 15". Braces fix the
    // reading order of the first three.
    const Vec3 position{text.Number(-farthest, farthest), text.Number(-farthest, farthest),
                        text.Number(-farthest, farthest)};
    const float yaw = text.Number(-360, 360), speed = text.Number(-fastest, fastest);
    text.End();
    // By now all the numbers are checked, so a faulty command leaves the bike where it was.
    if (!MotoInstance::instance) throw std::invalid_argument("there is no bike");
    MotoInstance::instance->Controller().PlaceRolling(position, yaw, speed);
    return Json::Record();
}

}  // namespace brakvel

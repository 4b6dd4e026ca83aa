// How the basic types are written in content.

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"

namespace brakvel {
namespace {

template <class Vector>
Vector ReadVector(const Json& data) {
    if (data.IsNumber()) return Vector{data.AsFloat()};
    // This runs before the loop, so the loop never asks for an item the list lacks. The comparison
    // is signed on both sides, because the length of a glm vector is an int.
    if (std::ssize(data.Items()) != Vector::length()) data.Fail(Format("expected {} numbers", Vector::length()));
    Vector vector{0};
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = data[axis].AsFloat();
    return vector;
}

template <class Vector>
Json WriteVector(const Vector& vector) {
    Json list = Json::List();
    for (int axis = 0; axis < Vector::length(); ++axis) list.Append(vector[axis]);
    return list;
}

// Serves every key type that unpacks into a time and a value. The value goes through `Read`, so
// curves and gradients share this code though their values differ in type.
template <class Key>
std::vector<Key> ReadKeys(const Json& data, Loader& loader) {
    std::vector<Key> keys;
    for (const Json& pair : data.Items()) {
        if (pair.Items().size() != 2) pair.Fail("expected a time and a value");
        // This must come before the new key is added, while `keys.back()` is still the previous
        // one. Equal times pass: 0, 0.5, 0.5 is accepted, but 0, 0.5, 0.4 fails at the third pair.
        if (!keys.empty() && pair[0].AsFloat() < keys.back().time) pair.Fail("the keys must come by rising time");
        // Both names refer into the new key, so it is filled in place; they must not be kept past
        // the next `emplace_back`, which may move the keys.
        auto& [time, value] = keys.emplace_back();
        time = pair[0].AsFloat();
        Read(value, pair[1], loader);
    }
    return keys;
}

template <class Key>
Json WriteKeys(const std::vector<Key>& keys) {
    Json list = Json::List();
    for (const auto& [time, value] : keys) list.Append(Json::List({time, Write(value)}));
    return list;
}

}  // namespace

void ReadValue(bool& value, const Json& data, Loader&) { value = data.AsBool(); }
void ReadValue(int& value, const Json& data, Loader&) { value = data.AsInt(); }
void ReadValue(float& value, const Json& data, Loader&) { value = data.AsFloat(); }
void ReadValue(double& value, const Json& data, Loader&) { value = data.AsDouble(); }
void ReadValue(std::string& value, const Json& data, Loader&) { value = data.AsString(); }
void ReadValue(Vec2& value, const Json& data, Loader&) { value = ReadVector<Vec2>(data); }
void ReadValue(Vec3& value, const Json& data, Loader&) { value = ReadVector<Vec3>(data); }
void ReadValue(Vec4& value, const Json& data, Loader&) { value = ReadVector<Vec4>(data); }
void ReadValue(Quat& value, const Json& data, Loader&) { value = Euler(ReadVector<Vec3>(data)); }
// Needs a loader with resources. Without them, as in `ParseRecord` or the argument of an
// operation, `GetResources` fails on this value.
void ReadValue(Color& value, const Json& data, Loader& loader) { value = loader.GetResources(data).ReadColor(data); }
void ReadValue(Gradient& value, const Json& data, Loader& loader) {
    value.keys = ReadKeys<Gradient::Key>(data, loader);
}
void ReadValue(Json& value, const Json& data, Loader&) { value = data; }

void ReadValue(Curve& value, const Json& data, Loader& loader) {
    // A bare list of keys gives a curve that is not smooth; the record `{"smooth": [...]}` holds
    // the same kind of list and sets the flag.
    value.smooth = data.IsRecord();
    if (value.smooth) data.AllowOnly({"smooth"});
    value.keys = ReadKeys<Curve::Key>(value.smooth ? data["smooth"] : data, loader);
}

void ReadValue(LayerMask& value, const Json& data, Loader& loader) {
    if (data.IsRecord()) {
        data.AllowOnly({"except"});
        // The inner value may take any form of a mask and is read first, then flipped. `{"except":
        // [0, 2]}` reads bits 0b101 and ends with every layer but 0 and 2.
        ReadValue(value, data["except"], loader);
        value.bits = ~value.bits;
    } else if (data == Json("everything")) {
        value = allLayers;
    } else {
        // Cleared first because the loop only adds bits, and the member may already hold a
        // default. An empty list thus means no layers. `ReadLayer` only returns 0 to 31, which
        // keeps the shift within the 32 bits.
        value = {};
        for (const Json& layer : data.Items())
            value.bits |= 1u << loader.GetResources(data).GetLayers().ReadLayer(layer);
    }
}

Json WriteValue(const bool& value) { return value; }
Json WriteValue(const int& value) { return value; }
Json WriteValue(const float& value) { return value; }
Json WriteValue(const double& value) { return value; }
Json WriteValue(const std::string& value) { return value; }
Json WriteValue(const Vec2& value) { return WriteVector(value); }
Json WriteValue(const Vec3& value) { return WriteVector(value); }
Json WriteValue(const Vec4& value) { return WriteVector(value); }
Json WriteValue(const Quat& value) { return WriteVector(EulerAngles(value)); }
Json WriteValue(const Color& value) { return Json::List({value.r, value.g, value.b, value.a}); }
Json WriteValue(const Curve& value) { return WriteKeys(value.keys); }
Json WriteValue(const Gradient& value) { return WriteKeys(value.keys); }
Json WriteValue(const Json& value) { return value; }

// The result is a list of numbers whichever form was read: bits 0b101 give [0, 2]. `ReadLayer`
// takes numbers as well as names, so the list can be read again.
Json WriteValue(const LayerMask& value) {
    Json layers = Json::List();
    for (int layer = 0; layer < layerCount; ++layer)
        if (value.Holds(layer)) layers.Append(layer);
    return layers;
}

}  // namespace brakvel

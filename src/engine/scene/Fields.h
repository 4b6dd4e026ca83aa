#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

/// A component, record or asset lists its fields and operations once, in `void Describe(Fields& fields)`.
/// Loading, validation, event bindings and inspection all work from that list.
#define FIELD(member) fields.Field(#member, member)
#define FIELD_IN(member, low, high) fields.Field(#member, member).Within(low, high)
#define REQUIRED(member) fields.Field(#member, member).Required()
#define STATE(member) fields.State(#member, member)
#define OPERATION(method) fields.Operation(#method, this, &std::remove_pointer_t<decltype(this)>::method)

namespace brakvel {

class Event;
class Fields;

/// How a member of a record from outside the game names a field: whatever the case of its letters.
bool EqualButForCase(std::string_view a, std::string_view b);

/// What reading a value may draw on. Plain records, such as those from outside the game, need none of it.
struct Loader {
    Resources* resources = nullptr;
    Object* origin = nullptr;  ///< the object whose component is being read
    bool ignoreUnknown = false;

    Resources& GetResources(const Json& needer) const;
    /// A reference is a path of object names. Its first name is sought below the origin, then below each of its
    /// ancestors in turn, nearest first; "." is the origin and ".." its parent.
    Object& FindObject(const Json& path) const;
};

template <class T>
concept Described = requires(T value, Fields& fields) {
    value.Describe(fields);
};

/// An enumeration is written by name when `EnumNames(E)` stands beside it and lists its names from 0; else by number.
template <class T>
concept NamedEnum = requires(T value) {
    EnumNames(value);
};

constexpr auto EnumNames(Ease) { return std::array{"linear", "inQuad", "outQuad", "inOutQuad", "outCubic", "outBack"}; }

template <NamedEnum T>
const char* NameOf(T value) {
    return EnumNames(value).at(static_cast<size_t>(value));
}

// A type of your own becomes a field by a `Describe`, or by its own pair of ReadValue and WriteValue.
#define BRAKVEL_VALUE(Type)                                        \
    void ReadValue(Type& value, const Json& data, Loader& loader); \
    Json WriteValue(const Type& value)
BRAKVEL_VALUE(bool);
BRAKVEL_VALUE(int);
BRAKVEL_VALUE(float);
BRAKVEL_VALUE(double);
BRAKVEL_VALUE(std::string);
BRAKVEL_VALUE(Vec2);  // the vectors also read one number, for all axes
BRAKVEL_VALUE(Vec3);
BRAKVEL_VALUE(Vec4);
BRAKVEL_VALUE(Quat);  // as Euler angles
BRAKVEL_VALUE(Color);
BRAKVEL_VALUE(Curve);
BRAKVEL_VALUE(Gradient);
BRAKVEL_VALUE(LayerMask);
BRAKVEL_VALUE(Event);
BRAKVEL_VALUE(Json);
#undef BRAKVEL_VALUE

template <class T>
void Read(T& value, const Json& data, Loader& loader);
template <class T>
Json Write(const T& value);

class Fields {
public:
    struct Entry {
        Entry& Within(double lowest, double highest);
        Entry& Required();

        std::string_view name;
        void* address;
        void (*read)(void*, const Json&, Loader&);  ///< none for state
        Json (*write)(const void*);
        bool required = false;
        std::optional<std::pair<double, double>> range = {};
    };
    using Call = std::function<void(const Json& argument)>;

    template <Described T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    /// A value that content may set.
    template <class T>
    Entry& Field(std::string_view name, T& member) {
        Entry& entry = State(name, member);
        entry.read = [](void* value, const Json& data, Loader& loader) { Read(*static_cast<T*>(value), data, loader); };
        return entry;
    }
    /// A value that can only be inspected.
    template <class T>
    Entry& State(std::string_view name, T& member) {
        return Add({name, &member, nullptr, [](const void* value) { return Write(*static_cast<const T*>(value)); }});
    }

    /// Something that events may call: a method with no parameter or with one.
    void Operation(std::string_view name, Call call, bool takesArgument);
    template <class Self, class Owner, class Result>
    void Operation(std::string_view name, Self* self, Result (Owner::*method)()) {
        if (!wantsOperations) return;
        Operation(
            name, [=](const Json&) { (self->*method)(); }, false);
    }
    template <class Self, class Owner, class Result, class Parameter>
    void Operation(std::string_view name, Self* self, Result (Owner::*method)(Parameter)) {
        if (!wantsOperations) return;
        const auto call = [=](const Json& argument) {
            std::remove_cvref_t<Parameter> value{};
            Loader plain;
            Read(value, argument, plain);
            (self->*method)(value);
        };
        Operation(name, call, true);
    }

    void Load(const Json& data, Loader& loader) const;
    /// Every field and state.
    Json Save() const;
    std::optional<Json> Get(std::string_view name) const;

    struct BoundOperation {
        std::string_view name;
        Call call;
        bool takesArgument;
    };
    static std::optional<BoundOperation> FindOperation(Component& component, std::string_view name);

private:
    Entry& Add(const Entry& entry);

    std::vector<Entry> entries;
    std::vector<BoundOperation> operations;
    bool wantsOperations = false;
};

namespace detail {

template <class T, template <class...> class Kind>
inline constexpr bool isA = false;
template <template <class...> class Kind, class... Arguments>
inline constexpr bool isA<Kind<Arguments...>, Kind> = true;

template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept FixedList = requires {
    std::tuple_size<T>::value;
    typename T::value_type;
};

int ReadName(std::span<const char* const> names, const Json& data);

template <class T>
void ReadHandle(Handle<T>& handle, const Json& path, Loader& loader) {
    if constexpr (std::is_same_v<T, Object>) {
        handle = loader.FindObject(path);
    } else {
        handle = loader.FindObject(path).template Get<T>();
        if (!handle) path.Fail("\"" + path.AsString() + "\" has no component of the type that is wanted here");
    }
}

}  // namespace detail

template <class T>
void Read(T& value, const Json& data, Loader& loader) {
    using namespace detail;
    if constexpr (NamedEnum<T>) {
        value = static_cast<T>(ReadName(EnumNames(value), data));
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(data.AsInt());
    } else if constexpr (Described<T>) {
        Fields::Of(value).Load(data, loader);
    } else if constexpr (isA<T, Handle>) {
        value = nullptr;
        if (!data.IsNull()) ReadHandle(value, data, loader);
    } else if constexpr (isA<T, std::shared_ptr>) {
        using Target = std::remove_const_t<typename T::element_type>;
        value = data.IsNull() ? nullptr : loader.GetResources(data).template Resolve<Target>(data);
    } else if constexpr (isA<T, std::optional>) {
        value.reset();
        if (!data.IsNull()) Read(value.emplace(), data, loader);
    } else if constexpr (isA<T, std::vector>) {
        value.clear();
        for (const Json& item : data.Items()) Read(value.emplace_back(), item, loader);
    } else if constexpr (FixedList<T>) {
        if (data.Items().size() != value.size()) data.Fail("expected " + std::to_string(value.size()) + " items");
        for (size_t index = 0; index < value.size(); ++index) Read(value[index], data[index], loader);
    } else if constexpr (Map<T>) {
        value.clear();
        for (const auto& [key, item] : data.Members()) Read(value[key], item, loader);
    } else {
        ReadValue(value, data, loader);
    }
}

template <class T>
Json Write(const T& value) {
    using namespace detail;
    if constexpr (NamedEnum<T>) {
        return NameOf(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (Described<T>) {
        return Fields::Of(const_cast<T&>(value)).Save();
    } else if constexpr (isA<T, Handle>) {
        return value ? Json(value->Name()) : Json();
    } else if constexpr (isA<T, std::shared_ptr>) {
        if constexpr (Described<typename T::element_type>) return value ? Write(*value) : Json();
        return value != nullptr;
    } else if constexpr (isA<T, std::optional>) {
        return value ? Write(*value) : Json();
    } else if constexpr (isA<T, std::vector> || FixedList<T>) {
        Json list = Json::List();
        for (const auto& item : value) list.Append(Write(item));
        return list;
    } else if constexpr (Map<T>) {
        Json record = Json::Record();
        for (const auto& [key, item] : value) record.Set(key, Write(item));
        return record;
    } else {
        return WriteValue(value);
    }
}

template <class T>
Asset<T> MakeAsset(const Json& data, Resources& resources) {
    if constexpr (requires { T::Load(data, resources); }) {
        return T::Load(data, resources);
    } else {
        auto asset = std::make_shared<T>();
        Loader loader{&resources};
        Read(*asset, data, loader);
        return asset;
    }
}

/// A value from content that refers to no object.
template <class T>
T ReadAs(const Json& data, Resources& resources) {
    T value{};
    Loader loader{&resources};
    Read(value, data, loader);
    return value;
}

/// A record from outside the game; unknown keys are passed over. Throws ContentError.
template <class T>
T ParseRecord(std::string_view text, std::string_view source) {
    T value{};
    Loader loader{.ignoreUnknown = true};
    Read(value, Json::Parse(text, source), loader);
    return value;
}

}  // namespace brakvel

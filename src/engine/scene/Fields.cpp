/*
 * Moves values between content and the members that a `Describe` has listed, and finds the objects
 * and operations that content names. `Load` matches each member of a record to an entry, checks
 * its range and calls the entry's reader, which draws on the `Loader` for resources and objects.
 * `Save` and `Get` go the other way through the entry's writer. Entries hold plain addresses, so a
 * `Fields` must not outlive the object it describes.
 */
#include "engine/scene/Fields.h"

#include "engine/core/Format.h"
#include "engine/scene/Component.h"

namespace brakvel {

bool EqualButForCase(std::string_view a, std::string_view b) {
    // `std::tolower` is only defined for values of an unsigned char, so a byte above 127 must not
    // reach it as a negative number.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

namespace {

Object* FindNearest(Object& origin, std::string_view name) {
    if (name == ".") return &origin;
    if (name == "..") return origin.Parent();
    // Each round searches the scope itself and everything below it, so a wider round passes again
    // over the branch already searched. The origin is therefore found by its own name too.
    for (Object* scope = &origin; scope; scope = scope->Parent())
        if (Object* found = scope->FindBelow(name)) return found;
    return nullptr;
}

/// The range of a vector holds for each of its numbers.
void CheckRange(const Fields::Entry& entry, const Json& value) {
    if (!entry.range) return;
    if (value.IsList())
        for (const Json& item : value.Items()) CheckRange(entry, item);
    if (!value.IsNumber()) return;
    const auto [lowest, highest] = *entry.range;
    // The bounds are narrowed to float like the value. Against a double bound of 0.1, a value of
    // 0.1 would fail, since its float is slightly larger.
    if (value.AsFloat() < static_cast<float>(lowest) || value.AsFloat() > static_cast<float>(highest))
        value.Fail(Format("\"{}\" must be from {:g} to {:g}", entry.name, lowest, highest));
}

}  // namespace

Resources& Loader::GetResources(const Json& needer) const {
    if (!resources) needer.Fail("this value cannot be used outside the content folder");
    return *resources;
}

Object& Loader::FindObject(const Json& path) const {
    std::string_view rest = path.AsString();
    Object* found = origin;
    // For "Rig/Hand", "Rig" is sought outward from the origin, then "Hand" at any depth below it.
    // `first` lets an empty path run once, and so fail unless an object has an empty name. The
    // last name has no slash after it, hence the `min` below.
    for (bool first = true; found && (first || !rest.empty()); first = false) {
        const std::string_view name = rest.substr(0, rest.find('/'));
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
        found = first || name == ".." ? FindNearest(*found, name) : found->FindBelow(name);
    }
    if (!found) path.Fail(Format("there is no object \"{}\"", path.AsString()));
    return *found;
}

Fields::Entry& Fields::Entry::Within(double lowest, double highest) {
    range = {lowest, highest};
    return *this;
}

Fields::Entry& Fields::Entry::Required() {
    required = true;
    return *this;
}

// The reference is good only until the next `Add`, which may move the entries; chain `Within` or
// `Required` at once.
Fields::Entry& Fields::Add(const Entry& entry) { return entries.emplace_back(entry); }

void Fields::Operation(std::string_view name, Call call, bool takesArgument) {
    if (wantsOperations) operations.push_back({name, std::move(call), takesArgument});
}

void Fields::Load(const Json& data, Loader& loader) const {
    std::vector<const Entry*> given;  // a required field is there once a member has been read into it
    for (const auto& [name, value] : data.Members()) {
        // A null counts as not given: the member keeps its value, and a required field is still
        // reported as missing.
        if (value.IsNull()) continue;
        auto entry = std::ranges::find(entries, name, &Entry::name);
        if (entry == entries.end() && loader.ignoreUnknown)
            entry = std::ranges::find_if(entries, [&](const Entry& one) { return EqualButForCase(one.name, name); });
        // State has no reader, so content that tries to set it is treated like an unknown field.
        if (entry != entries.end() && entry->read) {
            // Checked before reading, so a number out of range never reaches the member.
            CheckRange(*entry, value);
            entry->read(entry->address, value, loader);
            given.push_back(&*entry);
        } else if (!loader.ignoreUnknown) {
            value.Fail(Format("unknown field \"{}\"", name));
        }
    }
    for (const Entry& entry : entries)
        if (entry.required && std::ranges::find(given, &entry) == given.end())
            data.Fail(Format("\"{}\" is missing", entry.name));
}

Json Fields::Save() const {
    Json record = Json::Record();
    for (const Entry& entry : entries) record.Set(entry.name, entry.write(entry.address));
    return record;
}

std::optional<Json> Fields::Get(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry == entries.end() ? std::nullopt : std::optional(entry->write(entry->address));
}

std::optional<Fields::BoundOperation> Fields::FindOperation(Component& component, std::string_view name) {
    Fields fields;
    fields.wantsOperations = true;
    component.Describe(fields);
    // Added after `Describe`, so an operation of the same name listed by the component is found
    // first. The returned call holds a plain pointer to the component, which must still exist when
    // it is called.
    fields.Operation("SetEnabled", &component, &Component::SetEnabled);
    const auto found = std::ranges::find(fields.operations, name, &BoundOperation::name);
    return found == fields.operations.end() ? std::nullopt : std::optional(*found);
}

int detail::ReadName(std::span<const char* const> names, const Json& data) {
    std::string choices;
    for (size_t index = 0; index < names.size(); ++index) {
        // Either the name or its index is accepted: for an `Ease`, "inQuad" and 1 both give 1.
        if (data == Json(names[index]) || data == Json(static_cast<int>(index))) return static_cast<int>(index);
        choices += Format("{}\"{}\"", index ? ", " : "", names[index]);
    }
    data.Fail(Format("expected one of {}", choices));
}

}  // namespace brakvel

#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brakvel {

/// A plain dialog in place of one that the phone would show. Its buttons call `Answer`, which closes it.
class TestDialog : public Component {
public:
    /// Over any scene, until it is answered.
    static void Open(World& world, std::string_view path, std::function<void(const std::string&)> answered);

    void Describe(Fields& fields) override { OPERATION(Answer); }
    void Answer(const std::string& choice);

private:
    std::function<void(const std::string&)> answered;
};

}  // namespace brakvel

#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace brakvel {

class Image;
class NativeAd;
class Text;

/// A panel that presents a native ad. Its going is also the cue for a fresh overlay ad.
class NativeUI : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override { Deactive(); }

    void Init(std::shared_ptr<NativeAd> ad);
    void Deactive();

private:
    void ShowTexts();
    void ShowPictures();

    Handle<Image> adChoice;
    Handle<Image> img;
    Handle<Text> txtTitle;
    Handle<Text> txtDes;
    Handle<Text> txtCallToAction;
    bool checkEndNAtive = false;  ///< gives that cue
    std::shared_ptr<NativeAd> nativeAd;
};

}  // namespace brakvel

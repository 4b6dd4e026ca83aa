/*
 * Fills a panel with the texts and pictures of a native ad and registers the views that show them
 * with the ad. Init either presents the ad or, given none, takes the panel down. Going down hides
 * the panel and tells the overlay manager, which may then replace its own ad.
 */
#include "game/ads/NativeUI.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsControl.h"
#include "game/ads/NativeAdmobManager.h"
#include "services/NativeAd.h"

namespace brakvel {

BRAKVEL_COMPONENT(NativeUI);

namespace {

constexpr Vec2 logoFrame{40, 40};
constexpr Vec2 imageFrame{730, 400};

void ShowWithin(Image& image, const Asset<Texture>& texture, const Vec2& frame) {
    // At least 1 in each direction, so an empty texture cannot cause a division by zero below.
    const Vec2 size{std::max(texture->width, 1), std::max(texture->height, 1)};
    image.texture = texture;
    image.GetObject().SetActive(true);
    // The smaller ratio keeps the proportions and fits both sides: 1460 by 400 in the image frame
    // is scaled by 0.5 to 730 by 200. Smaller textures are enlarged.
    if (auto* rect = image.GetObject().Get<UiRect>()) rect->size = size * std::min(frame.x / size.x, frame.y / size.y);
}

}  // namespace

void NativeUI::Describe(Fields& fields) {
    REQUIRED(adChoice);
    REQUIRED(img);
    REQUIRED(txtTitle);
    REQUIRED(txtDes);
    REQUIRED(txtCallToAction);
    FIELD(checkEndNAtive);
    OPERATION(Deactive);
}

void NativeUI::Init(std::shared_ptr<NativeAd> ad) {
    nativeAd = std::move(ad);
    if (!nativeAd) return Deactive();
    GetObject().SetActive(true);
    ShowTexts();
    ShowPictures();
}

void NativeUI::Deactive() {
    GetObject().SetActive(false);
    // Also runs from OnDestroy, when the facade or its manager may already be gone.
    if (AdsControl::Instance && AdsControl::Instance->NativeAdmobManager())
        AdsControl::Instance->NativeAdmobManager()->CallWhenDestroyNative(checkEndNAtive);
}

void NativeUI::ShowTexts() {
    const auto show = [this](Text& view, NativeAd::Part part, const std::string& text, const char* fallback = "") {
        view.SetText(text.empty() ? fallback : text);
        // Only text that came from the ad is registered, so a button showing the fallback is not.
        if (!text.empty()) nativeAd->RegisterView(part, view.GetObject());
    };
    show(*txtTitle, NativeAd::Part::headline, nativeAd->GetHeadlineText());
    show(*txtDes, NativeAd::Part::body, nativeAd->GetBodyText());
    show(*txtCallToAction, NativeAd::Part::callToAction, nativeAd->GetCallToActionText(), "GET IT!");
}

void NativeUI::ShowPictures() {
    if (const Asset<Texture> logo = nativeAd->GetAdChoicesLogoTexture()) {
        ShowWithin(*adChoice, logo, logoFrame);
        nativeAd->RegisterView(NativeAd::Part::adChoicesLogo, adChoice->GetObject());
    } else {
        // Hides a logo left from an earlier ad when the panel is used again.
        adChoice->GetObject().SetActive(false);
    }
    if (const auto images = nativeAd->GetImageTextures(); !images.empty()) {
        ShowWithin(*img, images.front(), imageFrame);
        nativeAd->RegisterView(NativeAd::Part::image, img->GetObject());
    }
}

}  // namespace brakvel

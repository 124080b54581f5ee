/*
 * Turns a character id into an image's sprite, by one of two routes that the id's prefix chooses.
 * A bundle load reports back through a callback and is held in a field, so that a newer id can
 * drop it.
 */
#include "core/content/AssetBundlesManager.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/scene/Resources.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

/// Shows a character of the story by id: "Performer9" from the bundles, "Aurora" or "Aurora_Happy" from Art/Speakers.
class SpeakerPortraitBinding : public ComponentPropertyBinding<Image, std::string> {
    BACKLINE_TYPE(ComponentPropertyBinding<Image, std::string>);

protected:
    void PropertyUpdated(const std::string& characterId) override {
        constexpr std::string_view Performer = "Performer";
        // A load still under way for the previous id could otherwise finish late and replace the
        // new portrait.
        _loading.Dispose();
        if (characterId.starts_with(Performer)) {
            _loading =
                AssetBundlesManager::Load<Sprite>("PerformerSpeaker_" + characterId.substr(Performer.size()),
                                                  [this](auto sprite) { Target().SetSprite(std::move(sprite)); });
        } else {
            // An id without a mood gets the neutral one: "Aurora" loads
            // "Art/Speakers/Aurora_Neutral".
            const auto mood = characterId.find('_') == std::string::npos ? "_Neutral" : "";
            Target().SetSprite(Resources::TryLoad<Sprite>("Art/Speakers/" + characterId + mood));
        }
    }

private:
    Subscription _loading;
};
BACKLINE_MEMBERS(SpeakerPortraitBinding);

} // namespace backline

// Scene, one run of a level: it plays the level's rules and holds its flags, strip and selection.

#pragma once

#include "host/level_host.h"
#include "scene/level_rules.h"
#include "scene/strip.h"

namespace kelvaro {

/// One run of a level: its views, items, panels and flags, driven by its `LevelRules`. Its parts are in the files
/// named after them: views (and the camera), selection and use, panels.
class Scene final : public Behaviour, public PuzzleHost {
public:
    Scene(Clip level, LevelHost& host, std::shared_ptr<const LevelRules> rules);

    void enterFrame(int frame) override;
    BehaviourFactory findClass(std::string_view className) override;

    [[nodiscard]] const LevelRules& rules() const { return *rules_; }
    [[nodiscard]] const Family& family() const { return rules_->family; }
    [[nodiscard]] const Gestures& gestures() const override { return rules_->family.gestures; }
    [[nodiscard]] const Clip& level() const { return level_; }
    [[nodiscard]] Clip clip(std::string_view path) const override { return level_.child(path); }
    [[nodiscard]] LevelHost& host() const { return host_; }
    void run(const Script& script, const Clip& actor);

    // Flags

    LevelState& state() override { return state_; }
    [[nodiscard]] const LevelState& state() const { return state_; }
    [[nodiscard]] bool isSet(Flag flag) const { return state_.flags.contains(flag.name()); }
    void set(Flag flag) { state_.flags.insert(flag.name()); }
    [[nodiscard]] Flag takenFlag(Item item) const { return {rules_->family.takenPrefix, idOf(item)}; }

    // Views

    [[nodiscard]] std::string view() const { return level_.label(); }
    void gotoView(std::string_view label) override { level_.gotoFrame(label); }
    void goBack();
    /// A view without a parent never shows it.
    void setBackButton(bool shown);
    void expectView(std::string_view label) override;
    /// Keeps the player from interrupting an animation, in the family's way.
    void setBlocker(bool up);
    /// Glides the camera of the view back, as its back button does while it is close; a camera already back comes to
    /// rest again.
    void zoomOut();

    // Items

    [[nodiscard]] Strip& strip() { return strip_; }
    [[nodiscard]] const Strip& strip() const { return strip_; }
    [[nodiscard]] Item selected() const { return selected_; }
    [[nodiscard]] bool panelOpen() const { return openPanel_ != nullptr; }
    [[nodiscard]] std::string hotspotName(Target target) const;

    /// Wire a clip so that a tap takes it, and hide it if that has been done.
    void offer(const Clip& clip, Item item);
    void offerPiece(const Clip& clip, const Pieces& pieces, int piece);
    void wireUseHotspot(const Clip& hotspot) override { wireUseHotspot(hotspot, gestures().useHotspots); }
    void wireUseHotspot(const Clip& hotspot, Gesture gesture);

    void pickUp(Item item);
    void pickUpPiece(const Pieces& pieces, int piece);
    /// Takes one piece off a counted item, and the item out of the strip with the last.
    void spendPiece(const Pieces& pieces);
    void removeItem(Item item);
    /// Shows a hidden icon again, unless its item has left the strip.
    void showIcon(Item item);
    void dropSelection() { selected_ = Item::None; }
    void callHook(std::string_view name) override;

    // The shell

    void interAdFun() override { host_.interAdFun(); }
    void videoAdFun() override { host_.videoAdFun(); }
    Random& random() override { return host_.random(); }
    /// The escape: the options button goes, and the level is scored and saved.
    void scoreEscape();
    /// On to the level-complete page.
    void tweeningFunc();

private:
    struct CameraState {
        Placement rest;                    ///< Where the picture was as the view was entered.
        std::vector<Placement> closeLooks; ///< Where it rests close to each hotspot.
        bool close = false;                ///< It is gliding or has glided closer.
        TimerId arrival{};
        bool arriving = false; ///< Gliding closer, behind the blocker, until the glide arrives.
    };

    // Views
    [[nodiscard]] const View* shownView() const;
    void startScene(const View& mainView);
    void showFlipButtons(const View& view);
    void enterCamera(const Camera& camera);
    void glideTo(const Camera& camera, int hotspot);
    void glideBack(const Camera& camera);
    void cameraAtRest(const Camera& camera);

    // Taking
    void takeInto(Item item);
    void rankInOrderSet(Item item);
    int countPieces(const Pieces& pieces, int change);

    // Selection and use
    void selectItem(Item item);
    void useItem(const std::string& hotspot);
    void endUse();

    // Panels
    void openPanel(const Panel& panel);
    void closePanel(const Panel& panel);
    void slide(const Panel& panel, Point to);

    Clip level_;
    LevelHost& host_;
    std::shared_ptr<const LevelRules> rules_;
    LevelState state_;
    Strip strip_;
    std::vector<std::string_view> backarray_;
    std::vector<std::string> nextViews_;
    int nextViewsFrom_ = 0; ///< The frame that they are one tap away from.
    CameraState camera_;
    std::vector<std::pair<Item, Clip>> offers_;
    Item selected_ = Item::None;
    const Panel* openPanel_ = nullptr;
    bool gameStart_ = false;
};

} // namespace kelvaro

/*
 * Implements the script commands that pick a level, answer or check adverts and send app events,
 * plus the hooks that let the driver read stored settings and switch reachability. Each command
 * checks its words first: a wrong shape is reported as malformed, while a well-formed request that
 * cannot be met is reported as failed. Commands that change what is on screen run one frame before
 * they return, so the next script line sees the result.
 */
#include "game_flow/GameFlowCommands.h"

#include <charconv>
#include <optional>
#include <string>

#include "game_flow/LevelManager.h"
#include "game_flow/Preferences.h"
#include "platform/automation/Driver.h"
#include "platform/core/Engine.h"
#include "platform/services/AdService.h"
#include "platform/services/AppEvents.h"
#include "platform/services/InternetReachability.h"
#include "platform/services/StoredSettings.h"

namespace nd {

namespace {

std::optional<int> parseInt(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole word must be the number: "12" gives 12, while "12x", "+3", an empty word and a
    // value too large for int give nothing.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

CommandResult level(const ScriptLine& l, Driver& d) {
    const std::optional<int> n = l.words.size() == 2 ? parseInt(l.words[1]) : std::nullopt;
    if (!n) return CommandResult::malformed("usage: level N");
    if (*n < 1 || *n > LevelManager::kShippedLevels)
        return CommandResult::failed("level " + l.words[1] + " is not one of 1 to " +
                                     std::to_string(LevelManager::kShippedLevels));
    // The hook runs before the Preferences check, so it is called even when the command then
    // fails.
    if (d.hooks().beforeScene) d.hooks().beforeScene("GamePlay");
    Preferences* prefs = Preferences::Instance.tryGet();
    if (!prefs) return CommandResult::failed("Preferences is not running: load the first screen");
    // Stored before the load so that the new screen starts with this level; a failed load leaves
    // the number stored.
    prefs->setLevel(*n);
    if (!d.engine().scenes().loadNow("GamePlay"))
        return CommandResult::failed("the level screen GamePlay could not be loaded");
    d.frames(1);
    return CommandResult::ok();
}

CommandResult answerAdvert(const std::string& answer, Driver& d) {
    AdService* ads = AdService::currentOrNull();
    if (!ads) return CommandResult::failed("no advertising service");
    if (answer == "ready" || answer == "none") {
        // The fill is set before the requests below, because they are to be answered with it.
        ads->setFill(answer == "ready" ? AdFill::Ready : AdFill::None);
        // A load that already ended empty waits for the next request: ask for both formats
        // again so "ready" means ready now.
        ads->provider().request(AdFormat::Interstitial);
        ads->provider().request(AdFormat::Rewarded);
        ads->provider().finishLoading();
        return CommandResult::ok();
    }
    // From here on only "reward" and "close" remain, and both need an advert on screen.
    if (!ads->showing()) return CommandResult::failed("no advert on screen");
    if (answer == "reward") {
        // An interstitial cannot be watched for a reward; the command fails and leaves it open.
        if (!ads->overlay()->rewarded())
            return CommandResult::failed("the advert on screen is not a rewarded video");
        ads->watchToEnd();
    }
    // Both answers end here: "reward" has watched to the end first, "close" has not.
    ads->close();
    d.frames(1);
    return CommandResult::ok();
}

const char* onScreen(const AdService& ads) {
    if (!ads.showing()) return "none";
    return ads.overlay()->rewarded() ? "rewarded" : "interstitial";
}

CommandResult expectAdvert(const std::string& want) {
    // The wanted word is checked before the service, so a typing error is malformed even when no
    // service runs.
    if (want != "none" && want != "interstitial" && want != "rewarded")
        return CommandResult::malformed("usage: ad expect none|interstitial|rewarded");
    AdService* ads = AdService::currentOrNull();
    if (!ads) return CommandResult::failed("no advertising service");
    const std::string shown = onScreen(*ads);
    if (shown == want) return CommandResult::passed();
    return CommandResult::failed("the advert on screen is " + shown);
}

CommandResult ad(const ScriptLine& l, Driver& d) {
    static const char* const answers[] = {"reward", "close", "ready", "none"};
    // "expect" has its own three-word form, because "none" means two things: "ad none" stops the
    // adverts filling, "ad expect none" checks that the screen is free of them.
    if (l.words.size() == 3 && l.words[1] == "expect") return expectAdvert(l.words[2]);
    if (l.words.size() == 2)
        for (const char* a : answers)
            if (l.words[1] == a) return answerAdvert(l.words[1], d);
    return CommandResult::malformed("usage: ad reward|close|ready|none, ad expect WHAT");
}

// What the platform would tell about the app: it went to the background, came back, or the
// player used the back action. Then one frame runs.
CommandResult app(const ScriptLine& l, Driver& d) {
    AppEvent event{};
    if (l.words.size() != 2 || !appEventNamed(l.words[1], event))
        return CommandResult::malformed("usage: app background|foreground|back");
    tellApp(event);
    d.frames(1);
    return CommandResult::ok();
}

}  // namespace

void addGameFlowCommands(Driver& driver) {
    driver.addCommand("level", level);
    driver.addCommand("ad", ad);
    driver.addCommand("app", app);
}

void addStoreHooks(DriverHooks& hooks) {
    hooks.pref = [](const std::string& key) -> std::optional<int> {
        // A key that was never stored gives no value, which keeps it apart from a stored 0.
        const StoredSettings& store = StoredSettings::instance();
        if (!store.hasKey(key)) return std::nullopt;
        return store.getInt(key, 0);
    };
    hooks.internet = [](bool on) { setInternetReachable(on); };
}

}  // namespace nd

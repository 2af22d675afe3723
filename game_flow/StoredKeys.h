#pragma once
// Every key the game keeps in stored settings, with its default: the one place where a key's
// name and default are written. Every reader and writer goes through these.
//
//   "level"          1  current level, 1-based                 Preferences
//   "levelUnlock"    1  highest unlocked level, 1-based        Preferences
//   "score"          0  coins owned                            Preferences, ScoreScript, the
//                                                              main menu's coin reward
//   "rateUs"         1  main-menu visit counter                Preferences
//   "control"        1  kept, no meaning used                  Preferences
//   "swordSelected"  1  kept, no meaning used                  Preferences
//   "sword1Unlock"   0  kept, no meaning used                  Preferences
//   "sword2Unlock"   0  kept, no meaning used                  Preferences
//   "Character1".."Character5"
//                    0  1 = that neighbour is the chosen one   neighbour selection
//   "Sound"          0  1 = off, 2 = on, 0 = never set         settings panel
//   "Music"          0  1 = off, 2 = on, 0 = never set         settings panel
//   "OneTimeOpen"    0  1 once the splash has run to its end   splash screen
//   "Reward"         0  id of the rewarded advert last asked   AdService request, reward
//                       for, 0 = none pending                  dispatch
//
// Our own keys, beside those the game has always kept:
//   "captions"       1  1 = captions shown, 0 = switched off   settings panel, CaptionStrip
//   "lookSensitivity" 100  look speed in percent, 25..300       settings panel, TunedControls
//   "invertLook"     0  1 = looking up and down turned over    settings panel, TunedControls
//   "leftHanded"     0  1 = stick right, thumb buttons left    settings panel, TunedControls
//   "buttonSize"   100  thumb buttons' size in percent, 80..120 settings panel, TunedControls
#include <array>
#include <string_view>

namespace nd {

struct StoredKey {
    std::string_view name;
    int defaultValue;

    // Through StoredSettings::instance(); a key never written reads as its default.
    int read() const;
    // As read(), with `fallback` in place of the default for a key never written.
    int readOr(int fallback) const;
    // As read(), brought into lowest..highest (an edited or older file may hold anything).
    int readWithin(int lowest, int highest) const;
    // Sets the key in memory; the store writes it out at its next commit.
    void write(int value) const;
};

struct StoredKeys {
    static constexpr StoredKey level{"level", 1};
    static constexpr StoredKey levelUnlock{"levelUnlock", 1};
    static constexpr StoredKey score{"score", 0};
    static constexpr StoredKey rateUs{"rateUs", 1};
    static constexpr StoredKey control{"control", 1};
    static constexpr StoredKey swordSelected{"swordSelected", 1};
    static constexpr StoredKey sword1Unlock{"sword1Unlock", 0};
    static constexpr StoredKey sword2Unlock{"sword2Unlock", 0};
    static constexpr std::array<StoredKey, 5> Character{{{"Character1", 0},
                                                         {"Character2", 0},
                                                         {"Character3", 0},
                                                         {"Character4", 0},
                                                         {"Character5", 0}}};
    static constexpr StoredKey Sound{"Sound", 0};
    static constexpr StoredKey Music{"Music", 0};
    static constexpr StoredKey OneTimeOpen{"OneTimeOpen", 0};
    static constexpr StoredKey Reward{"Reward", 0};
    static constexpr StoredKey captions{"captions", 1};
    static constexpr StoredKey lookSensitivity{"lookSensitivity", 100};
    static constexpr StoredKey invertLook{"invertLook", 0};
    static constexpr StoredKey leftHanded{"leftHanded", 0};
    static constexpr StoredKey buttonSize{"buttonSize", 100};
    static constexpr int kLookLowest = 25, kLookHighest = 300, kLookStep = 25;
    static constexpr int kButtonsLowest = 80, kButtonsHighest = 120, kButtonsStep = 10;

    static constexpr int kNeighbourCount = static_cast<int>(Character.size());

    // Neighbour n (1..5) becomes the chosen one: its key holds 1, the other four 0. Any other n
    // changes nothing and returns false.
    static bool chooseNeighbour(int n);
    // The chosen neighbour, 1..5, or 0 before any choice.
    static int chosenNeighbour();

    // Every coin award goes through here: adds `coins` to "score" and returns the new count,
    // which stops at the largest int (and at the smallest) instead of wrapping around.
    static int addCoins(int coins);
    static int saturatingAdd(int a, int b);

    // Writes the store to disk; false (with an error line) when it could not. Inside a
    // CommitTogether it only asks for the one commit made when that ends, and answers true.
    static bool commit();

    // Values written while one is alive reach the disk in one commit, when the last one ends:
    // a win's unlock and its coins are never stored one without the other.
    class CommitTogether {
      public:
        CommitTogether();
        ~CommitTogether();
        CommitTogether(const CommitTogether&) = delete;
        CommitTogether& operator=(const CommitTogether&) = delete;
    };

  private:
    static inline int togetherDepth_ = 0;
    static inline bool commitWanted_ = false;
};

}  // namespace nd

#pragma once
// Pictures for UI images by sprite name: `<directory>/<name>.png`, loaded on first use. A name
// with no picture (or an unsafe one) draws as a plain tinted rectangle; it is logged once.
#include <map>
#include <memory>
#include <string>

#include "render/Texture.h"

namespace nd {

class SpriteLibrary {
public:
    explicit SpriteLibrary(const GlFunctions& gl) : gl_(gl) {}

    void setDirectory(std::string directory);
    // nullptr when the sprite has no picture.
    const Texture* find(const std::string& name);

    // Names are plain file names: letters, digits, '_', '-', ' ' and '.' (no path, no "..").
    static bool isSafeName(const std::string& name);

private:
    const GlFunctions& gl_;
    std::string directory_;
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> cache_;
};

}  // namespace nd

/*
 * Turns sprite names into GPU textures, reading each PNG at most once between calls of
 * setDirectory(). The cache owns the textures, so pointers from find() die when the directory is
 * set again.
 */
#include "render/SpriteLibrary.h"

#include <cctype>

#include <stb_image.h>

#include "platform/core/Log.h"

namespace nd {

void SpriteLibrary::setDirectory(std::string directory) {
    directory_ = std::move(directory);
    cache_.clear();
}

bool SpriteLibrary::isSafeName(const std::string& name) {
    if (name.empty() || name.front() == '.' || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        // isalnum is undefined for negative values, which a plain char can hold for bytes above
        // 127.
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '_' && c != '-' && c != ' ' && c != '.') return false;
    }
    return true;
}

const Texture* SpriteLibrary::find(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = cache_.find(name); it != cache_.end()) return it->second.get();
    // The empty slot is stored before any check, so every failure below is remembered as nullptr
    // and neither retried nor logged again.
    std::unique_ptr<Texture>& slot = cache_[name];
    if (directory_.empty()) return nullptr;
    if (!isSafeName(name)) {
        Log::get().warning("sprite name refused: " + name);
        return nullptr;
    }
    const std::string path = directory_ + "/" + name + ".png";
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        Log::get().info("no picture for sprite " + name + " (" + path + "), drawn as a rectangle");
        return nullptr;
    }
    slot = std::make_unique<Texture>(gl_, w, h, pixels);
    stbi_image_free(pixels);
    return slot.get();
}

}  // namespace nd

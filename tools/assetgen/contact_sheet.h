// Overview pages for a person: every picture of a group scaled down and labelled, as PNG.
#pragma once
#include <cairo.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "kit/picture.h"
#include "manifest.h"

class ContactSheets {
public:
    ContactSheets() = default;
    ~ContactSheets();
    ContactSheets(const ContactSheets&) = delete;
    ContactSheets& operator=(const ContactSheets&) = delete;

    void add(const AssetEntry& entry, const Picture& picture);
    // Writes <dir>/<group>.png for each group that has pictures.
    bool write(const std::filesystem::path& dir, std::string* error) const;

private:
    struct Thumb {
        std::string label;
        cairo_surface_t* surface;
    };
    std::map<AssetGroup, std::vector<Thumb>> thumbs_;
};

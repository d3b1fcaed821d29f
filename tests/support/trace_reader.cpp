#include "trace_reader.h"

#include <gtest/gtest.h>

#include <fstream>

std::vector<nlohmann::json> trace_read(const std::string& path) {
    std::vector<nlohmann::json> frames;
    std::ifstream in(path);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        number++;
        nlohmann::json frame = nlohmann::json::parse(line, nullptr, false);
        if (!frame.is_object()) {
            ADD_FAILURE() << path << " line " << number << " is not a JSON object: " << line;
            continue;
        }
        frames.push_back(std::move(frame));
    }
    return frames;
}

// The headless trace read back: every line of the file parsed as one JSON object a frame.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The frames of a trace file in order; a line that is not a JSON object fails the calling test
// and is left out.
std::vector<nlohmann::json> trace_read(const std::string& path);

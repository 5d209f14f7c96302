#pragma once
// The secrets the backend accepts, kept in a JSON file (never in code):
//
//   {"supporter": "<uuid>", "cloud": "<uuid>",
//    "legacy": {"apiKey": "<12 letters and digits>", "credential": "<2 letters>", "secret": "<32>"}}
//
// "supporter" is the cloudToken of the supporter routes, "cloud" the one of the leaderboard and
// banner routes; "legacy" is what the legacy callback address must carry. A missing file is made
// with fresh random values (written atomically), so a new data folder works at once.

#include <filesystem>
#include <optional>
#include <string>

namespace backend {

struct Tokens {
    std::string supporter;
    std::string cloud;
    std::string apiKey;
    std::string credential;
    std::string secret;

    // Reads the file, or creates it when it does not exist; nothing (and `error`) when it cannot
    // be read, is not the form above, or cannot be written.
    static std::optional<Tokens> LoadOrCreate(const std::filesystem::path& file, std::string* error);
    static Tokens Random();
};

}  // namespace backend

/*
 * Loads the backend's secrets from a JSON file, or makes random ones and saves them when the file
 * does not exist. A new set is returned only once it has been written, so the values in use are
 * also on disk. When reading, every kind of bad content ends up as an empty field, and one check
 * at the end rejects them all.
 */
#include "backend/Tokens.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

namespace backend {
namespace {

std::string RandomText(std::mt19937_64& rng, size_t length, std::string_view alphabet) {
    // The distribution includes both ends, hence the minus one; the alphabet must not be empty.
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string out;
    for (size_t i = 0; i < length; ++i) out += alphabet[pick(rng)];
    return out;
}

std::string RandomUuid(std::mt19937_64& rng) {
    constexpr std::string_view hex = "0123456789abcdef";
    return RandomText(rng, 8, hex) + "-" + RandomText(rng, 4, hex) + "-" + RandomText(rng, 4, hex) + "-" +
           RandomText(rng, 4, hex) + "-" + RandomText(rng, 12, hex);
}

bool WriteAtomically(const std::filesystem::path& file, const std::string& text, std::string* error) {
    std::error_code ec;
    // An error here is not checked by itself: if the folder is missing, the write below fails and
    // reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    // Appends to the file name, giving "tokens.json.tmp" in the same folder, so the rename stays
    // within one directory.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Also fails when the file could not be opened, since the stream is then already in a
        // failed state. The enclosing block closes the file before the rename.
        if (!out.flush()) {
            if (error) *error = "cannot write " + temp.string();
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        if (error) *error = "cannot replace " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

Tokens Tokens::Random() {
    std::random_device device;
    std::mt19937_64 rng((static_cast<uint64_t>(device()) << 32) ^ device());
    constexpr std::string_view alnum = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    Tokens t;
    t.supporter = RandomUuid(rng);
    t.cloud = RandomUuid(rng);
    t.apiKey = RandomText(rng, 12, alnum);
    t.credential = RandomText(rng, 2, "abcdefghijklmnopqrstuvwxyz");
    t.secret = RandomText(rng, 32, alnum);
    return t;
}

std::optional<Tokens> Tokens::LoadOrCreate(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        Tokens fresh = Random();
        nlohmann::json j = {{"supporter", fresh.supporter},
                            {"cloud", fresh.cloud},
                            {"legacy", {{"apiKey", fresh.apiKey},
                                        {"credential", fresh.credential},
                                        {"secret", fresh.secret}}}};
        if (!WriteAtomically(file, j.dump(2) + "\n", error)) return std::nullopt;
        return fresh;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad or empty text gives a discarded value, which is not an object, so
    // every field below comes out empty.
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    // Gives "" for a missing key, a value that is not a string, or a parent that is not an object,
    // such as "legacy": 5.
    auto field = [&](const nlohmann::json& o, const char* key) -> std::string {
        if (!o.is_object()) return "";
        auto it = o.find(key);
        return it != o.end() && it->is_string() ? it->get<std::string>() : "";
    };
    Tokens t;
    t.supporter = field(j, "supporter");
    t.cloud = field(j, "cloud");
    if (j.is_object() && j.contains("legacy")) {
        const nlohmann::json& legacy = j["legacy"];
        t.apiKey = field(legacy, "apiKey");
        t.credential = field(legacy, "credential");
        t.secret = field(legacy, "secret");
    }
    // Empty strings in the file are refused like missing ones, and the existing file is left as it
    // is rather than replaced with fresh values.
    if (t.supporter.empty() || t.cloud.empty() || t.apiKey.empty() || t.credential.empty() || t.secret.empty()) {
        if (error) *error = file.string() + " is not a token file (supporter, cloud and legacy apiKey, credential, secret)";
        return std::nullopt;
    }
    return t;
}

}  // namespace backend

/*
 * Turns package bytes into a checked LevelPackage and a package back into bytes. Parsing runs in
 * stages, each relying on the one before: the shape check on the raw bytes, the JSON parse, the
 * header fields, each picture's budget, the budget of all pictures together, and last the room
 * validator. The first problem ends the parse with a message, and nothing of a half-read package
 * is returned. The weights measured on the way stay with the package, so artWeightsOf need not
 * measure those pictures again.
 */
#include "platform/package/LevelPackage.h"

#include "platform/package/PackageBudget.h"
#include "platform/package/UntrustedText.h"
#include "platform/package/Version.h"

namespace mk {

namespace {

// Leaves the package empty, which is what makes ok() false.
ParsedPackage failure(std::string message) {
    ParsedPackage result;
    result.error = std::move(message);
    return result;
}

std::string typeName(const nlohmann::json& value) { return value.type_name(); }

// Takes the document by mutable reference because the SVG texts and the room are moved out of it;
// the caller must not read it afterwards.
ParsedPackage fromDocument(nlohmann::json& doc, const RoomValidator& validate) {
    // A document of [1] gives "package: the document is array, not an object".
    if (!doc.is_object()) return failure("package: the document is " + typeName(doc) + ", not an object");

    auto format = doc.find("format");
    if (format == doc.end()) return failure("package: \"format\" is missing");
    // The type is tested first because get would throw on a value that is not a string.
    if (!format->is_string() || format->get<std::string>() != kPackageFormatName)
        return failure(std::string("package: \"format\" is ") + describeJson(*format) + ", expected \"" +
                       kPackageFormatName + "\"");

    auto version = doc.find("version");
    if (version == doc.end()) return failure("package: \"version\" is missing");
    // Only a number written as an integer passes: 1.0 parses as a floating-point value and is
    // refused, even when the expected version is 1.
    if (!version->is_number_integer() || version->get<int64_t>() != kPackageFormatVersion)
        return failure("package: \"version\" is " + describeJson(*version) + ", this game reads version " +
                       std::to_string(kPackageFormatVersion));

    auto room = doc.find("room");
    if (room == doc.end()) return failure("package: \"room\" is missing");
    if (!room->is_object()) return failure("package: \"room\" is " + typeName(*room) + ", not an object");

    auto art = doc.find("art");
    if (art == doc.end()) return failure("package: \"art\" is missing");
    if (!art->is_object()) return failure("package: \"art\" is " + typeName(*art) + ", not an object");

    LevelPackage package;
    for (auto& [id, svg] : art->items()) {
        if (id.empty()) return failure("package: art has an entry with an empty id");
        if (!svg.is_string()) return failure("package: art " + quotedName(id) + " is " + typeName(svg) + ", not SVG text");
        ArtWeight weight;
        // Measures the text while it is still in the document; the move into the package below
        // leaves that string unspecified.
        if (auto problem = artBudgetProblem(id, svg.get_ref<const std::string&>(), kPackageBudget, &weight))
            return failure("package: " + *problem);
        package.art.emplace(id, std::move(svg.get_ref<std::string&>()));
        package.artWeights.emplace(id, weight);
    }
    // Pictures that each pass alone can still be too much together, so this waits until every
    // weight is known.
    if (auto problem = packageArtProblem(package.artWeights)) return failure("package: " + *problem);

    // An empty std::function tests false, and calling one would throw, so a missing validator
    // skips the check.
    if (validate) {
        // A validator is outside code; whatever it throws is a rejection, not a crash.
        try {
            if (auto problem = validate(*room)) return failure("room: " + *problem);
        } catch (const std::exception& e) {
            return failure(std::string("room: ") + e.what());
        } catch (...) {
            // Catches thrown values that do not derive from std::exception and so carry no message
            // to report.
            return failure("room: the validator failed");
        }
    }
    package.room = std::move(*room);
    ParsedPackage result;
    result.package = std::move(package);
    return result;
}

}  // namespace

ParsedPackage parseLevelPackage(std::span<const uint8_t> bytes, const RoomValidator& validate) {
    if (bytes.empty()) return failure("package: the file is empty");
    // Size, syntax and nesting first, in a pass that builds nothing: the document is built
    // only from bytes the budget allows.
    if (auto problem = packageShapeProblem(bytes)) return failure(*problem);
    // With exceptions off, a syntax error comes back as a discarded value, which has to be tested
    // before the document is used.
    nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr,
                                               /*allow_exceptions=*/false);
    if (doc.is_discarded()) return failure("package: not a JSON document (truncated or corrupt)");
    return fromDocument(doc, validate);
}

// Views the string's bytes without copying them; the view is needed only during the call, as the
// result owns its data.
ParsedPackage parseLevelPackage(const std::string& text, const RoomValidator& validate) {
    return parseLevelPackage(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), validate);
}

std::string serializeLevelPackage(const LevelPackage& package) {
    // Objects keep their keys in a sorted map, so the output order is art, format, room, version,
    // whatever the order here. The weights are not written; a later parse measures them again.
    nlohmann::json doc = {
        {"format", kPackageFormatName},
        {"version", kPackageFormatVersion},
        {"room", package.room},
        {"art", package.art},
    };
    // Invalid UTF-8 in an SVG would make dump() throw; replacing it keeps packing total.
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ArtWeights artWeightsOf(const LevelPackage& package) {
    ArtWeights weights;
    for (const auto& [id, svg] : package.art) {
        auto known = package.artWeights.find(id);
        // A stored weight is taken as it stands, so code that replaces an SVG must also replace or
        // remove its weight. Weights whose id has no art are left out.
        weights.emplace(id, known != package.artWeights.end() ? known->second : artWeightOf(svg));
    }
    return weights;
}

std::string levelPackageFileName(int level) {
    // The number is not padded: level 7 gives "level7" followed by the extension.
    return "level" + std::to_string(level) + kPackageExtension;
}

}  // namespace mk

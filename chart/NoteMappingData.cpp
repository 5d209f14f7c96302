/*
 * Looks up a stage's rules for a note by id, tag and side. Mappings and templates share one
 * matching test and one first-match search, so list order decides between overlapping rules.
 */
#include "chart/NoteMappingData.h"

namespace game {
namespace {

template <class Rule>
bool Matches(const Rule& rule, int noteId, const std::optional<std::string>& tag, bool mustHitSection) {
    return (rule.id == NoteMappingData::ID_FOR_ALL_NOTE || rule.id == noteId) && rule.tag == tag &&
           (rule.noteType == 0 || rule.noteType == NoteMappingData::SideOf(mustHitSection));
}

template <class Rule>
const Rule* FirstMatch(const std::vector<Rule>& rules, int noteId, const std::optional<std::string>& tag,
                       bool mustHitSection) {
    // A rule for all ids placed before one for a single id hides it, so specific rules must come
    // first. The returned pointer lasts only while the vector is unchanged.
    for (const Rule& rule : rules)
        if (Matches(rule, noteId, tag, mustHitSection)) return &rule;
    return nullptr;
}

}  // namespace

std::optional<NoteMappingItem> NoteMappingData::GetNoteMapping(int noteId, const std::optional<std::string>& tag,
                                                               bool mustHitSection) const {
    // Runtime rules are tried first and so override the stage's own list.
    if (const auto* rule = FirstMatch(listRuntime, noteId, tag, mustHitSection)) return *rule;
    if (const auto* rule = FirstMatch(list, noteId, tag, mustHitSection)) return *rule;
    const bool switchesSide = mustHitSection ? isConvertBfToOpId4_7 : isConvertOpToBfId4_7;
    // Reached only when no rule matched. With isConvertBfToOpId4_7 set, id 5 in a player's section
    // keeps its id and tag, while its side goes from 2 to 1.
    if (noteId >= 4 && noteId <= 7 && switchesSide) {
        NoteMappingItem change;
        change.id = noteId;
        change.mappingId = noteId;
        change.tag = tag;
        change.mappingTag = tag;
        change.noteType = SideOf(mustHitSection);
        change.mappingNoteType = SideOf(!mustHitSection);
        return change;
    }
    return std::nullopt;
}

engine::GameObject* NoteMappingData::GetNoteTemplate(int noteId, const std::optional<std::string>& tag,
                                                     bool mustHitSection, bool isLong) const {
    const NoteMappingTemplate* entry = GetNoteTemplateEntry(noteId, tag, mustHitSection);
    if (!entry) return nullptr;
    // The result is also null when the matching rule has no template set for that length.
    return (entry->isShortNoteOnly || !isLong) ? entry->noteTemplate.get() : entry->noteTemplateLong.get();
}

const NoteMappingTemplate* NoteMappingData::GetNoteTemplateEntry(int noteId, const std::optional<std::string>& tag,
                                                                 bool mustHitSection) const {
    return FirstMatch(listNoteTemplate, noteId, tag, mustHitSection);
}

}  // namespace game

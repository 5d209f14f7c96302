#pragma once
// A stage's rules that change what the chart asks for before a note is made: another id, tag or
// side, no note at all, or a note template of its own.
//
// Sides: a section's "mustHitSection" true is the player's side (note type 2), false the
// opponent's (1); a rule's note type 0 matches either. Tags are compared as exact, case-sensitive
// text; an absent tag equals only an absent tag, and the empty text is a text.

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace game {

struct NoteMappingItem {
    int id = 0;                 // note id to match, or -2 for all
    int mappingId = 0;          // id to use instead; -2 keeps the note's id
    std::optional<std::string> tag = std::string();
    std::optional<std::string> mappingTag = std::string();  // always applied
    int noteType = 0;           // side to match: 0 either, 1 opponent, 2 player
    int mappingNoteType = 0;    // -1 drops the note; 1 opponent's side; 2 player's side; else kept
};

struct NoteMappingTemplate {
    int id = 0;
    std::optional<std::string> tag = std::string();
    engine::Ref<engine::GameObject> noteTemplate;      // short notes
    engine::Ref<engine::GameObject> noteTemplateLong;  // long notes
    bool isShortNoteOnly = false;
    int noteType = 0;
};

// An engine object, so a stage animation's event can hand one over (AnimationTool.MappingNote).
class NoteMappingData : public engine::Object {
public:
    static constexpr int ID_FOR_ALL_NOTE = -2;

    std::vector<NoteMappingItem> list;
    bool isConvertBfToOpId4_7 = false;
    bool isConvertOpToBfId4_7 = false;
    std::vector<NoteMappingItem> listRuntime;
    std::vector<NoteMappingTemplate> listNoteTemplate;

    // The first matching rule of listRuntime, then of list; else, for ids 4 to 7, the side change
    // that one of the two switches asks for; else none.
    std::optional<NoteMappingItem> GetNoteMapping(int noteId, const std::optional<std::string>& tag,
                                                  bool mustHitSection) const;
    // The template of the first matching template rule (its short one for a short note or a
    // short-only rule); none when no rule matches.
    engine::GameObject* GetNoteTemplate(int noteId, const std::optional<std::string>& tag, bool mustHitSection,
                                        bool isLong) const;
    const NoteMappingTemplate* GetNoteTemplateEntry(int noteId, const std::optional<std::string>& tag,
                                                    bool mustHitSection) const;

    // The side number of a section: 2 for the player's, 1 for the opponent's.
    static int SideOf(bool mustHitSection) { return mustHitSection ? 2 : 1; }
};

}  // namespace game

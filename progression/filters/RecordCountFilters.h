/*
 * Splits a count filter in two: a base that matches, judges, describes and reads, and small final
 * kinds that say which count of the record is meant. Calls start at the public methods of the base
 * and reach the kind through Target, ValueOf, Label, TargetField and SetTarget. Each kind keeps
 * its target in a public field of its own, so code can also set it directly, as the static makers
 * do.
 */
#pragma once
// The five filters that compare one count of the record with a target: good, perfect, cool, miss
// and score. Each is also a challenge checker.

#include <climits>
#include <memory>

#include "progression/CompareMode.h"
#include "progression/filters/AchievementFilter.h"

namespace game {

// A new kind has to supply only the pure methods and KindName, but it must also be added to the
// FilterReader before data can name it.
class RecordCountFilter : public BaseAchievementFilter, public IChallengeCheckerFilter {
public:
    // Read keeps this default when data gives no mode or an unknown one, so a bare target means
    // "fewer than".
    CompareMode compareModes = CompareMode::LESS_THAN;

    bool Match(const IAchievementCondition* condition) override;
    // With LESS_THAN: once the value reaches the target; with EQUALS: once it passes it.
    bool IsBroke(const MatchRecorder& record) override;
    std::string LiveUpdate(const MatchRecorder& record) override;
    std::string EndUpdate(const MatchCondition& condition) override;
    // "<Label> <red symbol> <target>".
    std::string Description() override;
    void Read(const engine::JsonNode& data, const FilterReader& reader) override;

    virtual int Target() const = 0;

protected:
    // Asked again at each call, so live texts and IsBroke follow a record that changes during the
    // run.
    virtual int ValueOf(const MatchRecorder& record) const = 0;
    virtual const char* Label() const = 0;
    // The authored field that holds the target.
    virtual const char* TargetField() const = 0;
    // Must write the field that Target returns, or a target read from data would have no effect.
    virtual void SetTarget(int value) = 0;

private:
    // Takes the verdict as an argument, because at the end a missing record counts as failed
    // whatever value is shown.
    std::string StateText(bool passed, int value) const;
};

class GoodFilter final : public RecordCountFilter {
public:
    int good = 0;
    static std::shared_ptr<GoodFilter> CreateFilter(int good, CompareMode mode);
    std::string KindName() const override { return "GoodFilter"; }
    int Target() const override { return good; }

protected:
    int ValueOf(const MatchRecorder& record) const override { return record.GoodCount; }
    const char* Label() const override { return "Good"; }
    const char* TargetField() const override { return "good"; }
    void SetTarget(int value) override { good = value; }
};

class PerfectFilter final : public RecordCountFilter {
public:
    int perfect = 0;
    std::string KindName() const override { return "PerfectFilter"; }
    int Target() const override { return perfect; }

protected:
    int ValueOf(const MatchRecorder& record) const override { return record.PerfectCount; }
    const char* Label() const override { return "Perfect"; }
    const char* TargetField() const override { return "perfect"; }
    void SetTarget(int value) override { perfect = value; }
};

class CoolFilter final : public RecordCountFilter {
public:
    int cool = 0;
    std::string KindName() const override { return "CoolFilter"; }
    int Target() const override { return cool; }

protected:
    int ValueOf(const MatchRecorder& record) const override { return record.CoolCount; }
    const char* Label() const override { return "Cool"; }
    const char* TargetField() const override { return "cool"; }
    void SetTarget(int value) override { cool = value; }
};

class MissFilter final : public RecordCountFilter {
public:
    // Under LESS_THAN a target of 1 asks for no misses at all: the first miss makes 1 >= 1 true
    // and breaks the run.
    int totalMiss = 0;
    // Every finished run passes it.
    static std::shared_ptr<MissFilter> UnlimitMissFilter();
    // "No miss" below 1.
    std::string Description() override;
    std::string KindName() const override { return "MissFilter"; }
    int Target() const override { return totalMiss; }

protected:
    int ValueOf(const MatchRecorder& record) const override { return record.MissCount; }
    const char* Label() const override { return "Miss"; }
    // Data uses this key, while the texts use the label "Miss"; changing the key would cut off
    // existing data.
    const char* TargetField() const override { return "totalMiss"; }
    void SetTarget(int value) override { totalMiss = value; }
};

// With MORE_THAN the goal is not reported as broken during play, so a score to beat stays open
// until the run ends.
class ScoreFilter final : public RecordCountFilter {
public:
    int score = 0;
    std::string KindName() const override { return "ScoreFilter"; }
    int Target() const override { return score; }

protected:
    int ValueOf(const MatchRecorder& record) const override { return record.Score; }
    const char* Label() const override { return "Score"; }
    const char* TargetField() const override { return "score"; }
    void SetTarget(int value) override { score = value; }
};

}  // namespace game

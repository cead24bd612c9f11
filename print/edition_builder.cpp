// Section by section: the text, then each step of the record as its sentence. A choice
// whose target has no section is left out and noted, never printed as a dead reference.
#include "edition_builder.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "record_plan.h"
#include "story_lines.h"
#include "text_codec.h"
#include "wording.h"

namespace print {

namespace {

std::string quoted(const std::string& cp1252) { return "\"" + adv::cp1252ToUtf8(cp1252) + "\""; }

class SectionMaker {
 public:
  SectionMaker(const StoryRecords& story, const std::unordered_map<std::string, int>& numberOf, Edition& edition,
               EditionNotes& notes)
      : story_(story), numberOf_(numberOf), edition_(edition), notes_(notes),
        known_(story.objtable.begin(), story.objtable.end()) {
    // Which printed sections send the reader to each paragraph, and whether a divert does.
    for (const auto& [name, number] : numberOf_) {
      const StoryRecord* record = story_.find(name);
      if (record == nullptr) continue;
      for (const Step& step : planRecord(*record).steps) {
        if (step.kind != Step::Option && step.kind != Step::Link && step.kind != Step::Divert) continue;
        if (step.unchoosable || step.target.empty()) continue;
        comingFrom_[step.target].insert(number);
        if (step.kind == Step::Divert) reachedByDivert_.insert(step.target);
      }
    }
  }

  Section make(const StoryRecord& record, int number) {
    name_ = &record.name;
    Section section;
    section.number = number;
    section.name = record.name;
    const RecordPlan plan = planRecord(record);
    for (const std::string& p : plan.paragraphs) section.paragraphs.push_back(readerText(p));
    for (const Step& step : plan.steps) add(section, step);
    return section;
  }

 private:
  const StoryRecords& story_;
  const std::unordered_map<std::string, int>& numberOf_;
  Edition& edition_;
  EditionNotes& notes_;
  std::unordered_set<std::string> known_;  // the object table's entries, "@" + name
  const std::string* name_ = nullptr;
  std::unordered_map<std::string, std::set<int>> comingFrom_;  // paragraph name: the sections leading to it
  std::unordered_set<std::string> reachedByDivert_;

  void note(const std::string& what) { notes_.lines.push_back("paragraph " + quoted(*name_) + ": " + what); }

  bool knownObject(const std::string& upperName) const { return known_.count(adv::kNotCarriedMark + upperName) != 0; }

  void remember(const std::string& object) {
    const ShownObject shown = shownObject(object);
    if (shown.codeword) {
      codewords_.insert(shown.name);
    } else {
      edition_.hasItems = true;
    }
  }

  // The section a target names, or 0 (noted) when it has none in this edition.
  int sectionOf(const std::string& target, const std::string& what) {
    if (const auto it = numberOf_.find(target); it != numberOf_.end()) return it->second;
    if (story_.find(target) == nullptr) {
      note(what + " leads to " + quoted(target) + ", which has no record: left out");
    } else {
      note(what + " leads to " + quoted(target) + ", which no player can reach: left out");
    }
    return 0;
  }

  // The conditions as play tests them, left to right: one on an object that no paragraph
  // moves is passed over, unless it comes last, where it keeps the choice from ever
  // being offered (nullopt).
  bool deciding(const Step& step, const std::string& what, std::vector<Condition>& out) {
    out.clear();
    if (!step.hasConditions) return true;
    for (std::size_t i = 0; i < step.conditions.size(); ++i) {
      const std::string& c = step.conditions[i];
      const bool carried = c.empty() || c.front() != adv::kNotCarriedMark;
      const std::string object = carried ? c : c.substr(1);
      if (knownObject(object)) {
        out.push_back(Condition{carried, object});
        continue;
      }
      const std::string shown = quoted(object);
      if (i + 1 == step.conditions.size()) {
        note(what + " is never offered in play: its last condition names " + shown +
             ", which no paragraph picks up or drops; left out");
        return false;
      }
      note(what + ": the condition on " + shown +
           ", which no paragraph picks up or drops, is passed over in play and is not printed");
    }
    return true;
  }

  void add(Section& section, const Step& step) {
    std::vector<Condition> conditions;
    switch (step.kind) {
      case Step::PickUp:
        remember(step.text);
        section.instructions.push_back(noteSentence(step.text, edition_.language));
        break;
      case Step::Drop:
        remember(step.text);
        section.instructions.push_back(crossOffSentence(step.text, edition_.language));
        break;
      case Step::Option: {
        const std::string what = "option " + quoted(step.text);
        if (step.unchoosable) {
          note(what + " is shown just before the paragraph moves on, so it can never be chosen: left out");
          break;
        }
        if (!deciding(step, what, conditions)) break;
        const int target = sectionOf(step.target, what);
        if (target == 0) break;
        for (const Condition& c : conditions) remember(c.object);
        section.instructions.push_back(choiceSentence(conditions, step.text, target, edition_.language));
        break;
      }
      case Step::Link: {
        const std::string object = adv::toUpper(step.text);
        const std::string what = "the use of " + quoted(object);
        if (step.unchoosable) {
          note(what + " is offered just before the paragraph moves on, so it can never be chosen: left out");
          break;
        }
        if (!deciding(step, what, conditions)) break;
        const int target = sectionOf(step.target, what);
        if (target == 0) break;
        const bool known = knownObject(object);
        for (const Condition& c : conditions) remember(c.object);
        if (known) remember(object);
        note(what + ", typed by name in play, is printed as a choice" +
             std::string(known ? "" : " open to every reader (no paragraph picks it up or drops it)"));
        section.instructions.push_back(useSentence(object, known, conditions, target, edition_.language));
        break;
      }
      case Step::Divert: {
        if (const auto it = numberOf_.find(step.target); it != numberOf_.end()) {
          section.instructions.push_back(divertSentence(it->second, edition_.language));
        } else if (story_.find(step.target) == nullptr) {
          // Play reports the missing paragraph and goes back to where the choice was made.
          note("the divert leads to " + quoted(step.target) +
               ", which has no record: printed as a return to the section the reader came from");
          section.instructions.push_back(returnSentence(edition_.language));
          edition_.hasReturns = true;
        } else {
          note("the divert leads to " + quoted(step.target) + ", which no player can reach: left out");
        }
        break;
      }
      case Step::Return: {
        // Where only one section's choice leads here, the reader can only have come from
        // it. (A divert leads on without a choice: the reader came from further back.)
        const auto from = comingFrom_.find(*name_);
        if (from != comingFrom_.end() && from->second.size() == 1 && !reachedByDivert_.count(*name_) &&
            *from->second.begin() != section.number) {
          section.instructions.push_back(divertSentence(*from->second.begin(), edition_.language));
          break;
        }
        section.instructions.push_back(returnSentence(edition_.language));
        edition_.hasReturns = true;
        break;
      }
      case Step::Lose:
        section.instructions.push_back(loseSentence(edition_.language));
        break;
      case Step::Win:
        section.instructions.push_back(winSentence(edition_.language));
        break;
    }
  }

 public:
  std::set<std::string> codewords_;
};

}  // namespace

Edition buildEdition(const StoryRecords& story, const std::unordered_map<std::string, int>& numberOf,
                     EditionNotes& notes, pagelot::Language language) {
  Edition edition;
  edition.language = language;
  std::vector<std::pair<int, const StoryRecord*>> order;
  for (const auto& [name, number] : numberOf) order.emplace_back(number, story.find(name));
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  SectionMaker maker(story, numberOf, edition, notes);
  for (const auto& [number, record] : order) {
    if (record == nullptr) continue;
    edition.sections.push_back(maker.make(*record, number));
    edition.highest = std::max(edition.highest, number);
  }
  edition.codewords.assign(maker.codewords_.begin(), maker.codewords_.end());
  return edition;
}

}  // namespace print

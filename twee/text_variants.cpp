// The paragraphs for each text of a passage, and the options that reach them.
#include "text_variants.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "passage_reads.h"
#include "story_lines.h"
#include "text_codec.h"

namespace twee {

namespace {

// The last pass of addTextVariants cuts a record's options to this many once they have been
// multiplied. An option to a passage with three deciding objects becomes 8, so two such options
// make 16 and the last 4 are dropped.
constexpr std::size_t kOptionRows = 12;  // the editor's option rows

std::string quoted(const std::string& cp1252) { return "\"" + adv::cp1252ToUtf8(cp1252) + "\""; }

// One of a passage's paragraphs, and the tests (kit conditions) under which it is shown.
struct Branch {
  // Several branches can name the same paragraph, when different combinations of objects give the
  // same text.
  std::string name;
  // One entry for every deciding object, either its name or its name behind the not-carried mark,
  // so that two branches of a passage cannot both be met.
  std::vector<std::string> conditions;
};

// Keeps the option's own condition first and appends the branch's, with the mark only between
// entries. An option that needs KEY, turned to the branch for LAMP without ROPE, ends up needing
// KEY, LAMP and not ROPE.
std::string withConditions(const KitOption& option, const std::vector<std::string>& conditions) {
  std::string out = option.hasCondition ? option.condition : "";
  for (const std::string& c : conditions) out += (out.empty() ? "" : std::string(1, adv::kConditionMark)) + c;
  return out;
}

}  // namespace

// Works in three passes: collect and run the extra readings, turn each source into branches and
// new records, then rewrite the options and diverts that lead to a branched passage. The rewriting
// comes last because the new records copy their base's options, which may themselves lead to a
// branched passage.
void addTextVariants(KitStory& story, const std::vector<VariantSource>& sources, NameMapper& names,
                     std::vector<Message>& messages) {
  const std::vector<std::string> table = objectTable(story);
  const std::unordered_set<std::string> moved(table.begin(), table.end());
  std::unordered_set<std::string> used;
  for (const KitRecord& r : story.records) used.insert(r.name);
  std::map<std::string, std::vector<Branch>> branches;  // by the passage's paragraph name

  // The readings every other text needs, made first and all at once: the passage read with
  // each combination of the deciding objects carried but none.
  std::vector<ReadJob> jobs;
  std::vector<std::size_t> firstJob(sources.size()), jobCount(sources.size());
  for (std::size_t s = 0; s < sources.size(); ++s) {
    // Set before the size check below, so a source with too many tests still has a valid start and
    // keeps a job count of 0.
    firstJob[s] = jobs.size();
    std::vector<std::string> raw;
    for (const std::string& t : sources[s].tests)
      if (moved.count(adv::toUpper(names.objectName(t))) > 0) raw.push_back(t);
    if (raw.size() > kMostTextTests) continue;
    // Bit i of the mask means that raw[i] is carried. Mask 0 gets no job, since the record already
    // holds that text; three objects therefore give 7 jobs, for masks 1 to 7.
    for (std::size_t mask = 1; mask < (std::size_t{1} << raw.size()); ++mask) {
      PassageContext context = sources[s].context;
      for (std::size_t i = 0; i < raw.size(); ++i)
        if ((mask >> i) & 1) context.carried.push_back(raw[i]);
      jobs.push_back({sources[s].passage->text, std::move(context)});
    }
    jobCount[s] = jobs.size() - firstJob[s];
  }
  const std::vector<ReadPassage> reads = readPassages(jobs);

  for (std::size_t s = 0; s < sources.size(); ++s) {
    const VariantSource& source = sources[s];
    const std::size_t line = source.passage->headerLine;
    std::vector<std::string> raw, kit;  // the deciding objects, as read and as the kit names them
    for (const std::string& t : source.tests) {
      const std::string name = names.object(t, line);
      if (moved.count(adv::toUpper(name)) == 0) continue;
      raw.push_back(t);
      kit.push_back(name);
    }
    if (raw.empty()) continue;
    // A copy, not a reference: the push_back further down can reallocate story.records while the
    // base is still needed.
    const KitRecord base = story.records[source.record];
    if (raw.size() > kMostTextTests) {
      messages.push_back({line, "the text depends on " + std::to_string(raw.size()) +
                                    " things carried or not: the paragraph keeps the text shown while none is carried",
                          MessageKind::Condition});
      continue;
    }
    std::vector<Branch> list;
    // Runs parallel to made: the text at an index belongs to the paragraph name at the same index.
    // Both start with the base, so a reading that equals the base text leads back to the base
    // paragraph.
    std::vector<std::string> texts;  // the text of each paragraph made, the base first
    std::vector<std::string> made = {base.name};
    texts.push_back(base.text);
    for (std::size_t mask = 0; mask < (std::size_t{1} << raw.size()); ++mask) {
      Branch branch;
      PassageContext context = source.context;
      std::string carried;
      for (std::size_t i = 0; i < raw.size(); ++i) {
        const bool in = (mask >> i) & 1;
        branch.conditions.push_back((in ? "" : std::string(1, adv::kNotCarriedMark)) + kit[i]);
        if (in) {
          context.carried.push_back(raw[i]);
          carried += (carried.empty() ? "" : ", ") + kit[i];
        }
      }
      std::string text = base.text;
      if (mask != 0) {
        ReadPassage fresh;
        // Fallback for a mask that the first pass made no job for. The reading is kept in a
        // variable outside the condition so that the reference below stays valid.
        if (mask > jobCount[s]) fresh = readPassage(source.passage->text, context);
        // Mask 1 sits at the source's first job, hence the minus one: with a first job of 7, mask
        // 3 is found at index 9. This relies on the readings coming back in the order of the jobs.
        const ReadPassage& read = mask <= jobCount[s] ? reads[firstJob[s] + mask - 1] : fresh;
        std::vector<std::string> paragraphs;
        // The readings are UTF-8 and the records CP1252; without the conversion, equal texts with
        // accented letters would compare as different and get paragraphs of their own.
        for (const std::string& p : read.paragraphs) paragraphs.push_back(adv::utf8ToCp1252(p));
        text = joinParagraphs(paragraphs);
      }
      const auto same = std::find(texts.begin(), texts.end(), text);
      if (same != texts.end()) {
        branch.name = made[static_cast<std::size_t>(same - texts.begin())];
      } else {
        KitRecord variant = base;
        variant.name = base.name + " (" + carried + ")";
        // With LAMP and ROPE carried, a base named Hall gives "Hall (LAMP, ROPE)", and if that
        // name is taken "Hall (LAMP, ROPE) 2", then 3 and so on.
        for (int n = 2; used.count(variant.name) > 0; ++n) variant.name = base.name + " (" + carried + ") " + std::to_string(n);
        used.insert(variant.name);
        variant.text = text;
        // Zero marks a record that was not taken over from the kit's own lines. The last pass
        // skips any other value, so a variant that kept the base's number could miss having its
        // options turned.
        variant.fileLine = 0;
        variant.lines.clear();
        branch.name = variant.name;
        made.push_back(variant.name);
        texts.push_back(text);
        story.records.push_back(std::move(variant));
      }
      // Added even when the paragraph is shared, so that the list covers every combination and one
      // branch fits whatever is carried.
      list.push_back(std::move(branch));
    }
    if (made.size() == 1) continue;  // the text is the same whatever is carried
    std::string shown;
    for (std::size_t i = 0; i < kit.size(); ++i) shown += (i ? ", " : "") + kit[i];
    messages.push_back({line, "the text depends on what is carried (" + shown + "): the passage is written as " +
                                  std::to_string(made.size()) +
                                  " paragraphs, one for each text, which the options that lead to it reach under "
                                  "conditions that only one of them meets",
                        MessageKind::Condition});
    branches[base.name] = std::move(list);
  }
  if (branches.empty()) return;

  for (KitRecord& record : story.records) {
    if (record.fileLine != 0) continue;  // the kit's own lines, kept as they were
    const bool leads = std::any_of(record.options.begin(), record.options.end(),
                                   [&](const KitOption& o) { return branches.count(o.target) > 0; });
    // Diverts go on even without a matching option, because their target is kept apart from the
    // options and is turned at the end of the loop.
    if (!leads && record.flag != KitFlag::Div) continue;
    std::vector<KitOption> options;
    for (const KitOption& option : record.options) {
      const auto it = branches.find(option.target);
      if (it == branches.end()) {
        options.push_back(option);
        continue;
      }
      for (const Branch& branch : it->second) {
        KitOption each = option;
        each.target = branch.name;
        each.condition = withConditions(option, branch.conditions);
        each.hasCondition = !each.condition.empty();
        // Two equal options in the record would otherwise be multiplied into equal pairs and use
        // up rows.
        if (std::none_of(options.begin(), options.end(), [&](const KitOption& o) { return o == each; }))
          options.push_back(std::move(each));
      }
    }
    if (options.size() > kOptionRows) {
      messages.push_back({record.fileLine, "the paragraph " + quoted(record.name) + " would have " +
                                               std::to_string(options.size()) +
                                               " options with those that reach each text of a passage: the last " +
                                               std::to_string(options.size() - kOptionRows) + " are left out",
                          MessageKind::Link});
      options.resize(kOptionRows);
    }
    record.options = std::move(options);
    // A divert cannot choose: it goes to the text shown with what this paragraph carries.
    if (record.flag == KitFlag::Div) {
      const auto it = branches.find(record.divertTarget);
      if (it == branches.end()) continue;
      for (const Branch& branch : it->second) {
        // The branch has to agree with this record's pick-ups on every deciding object, absent
        // ones included. With only LAMP picked up, the branch for LAMP without ROPE fits and the
        // one for both does not.
        const bool fits = std::all_of(branch.conditions.begin(), branch.conditions.end(), [&](const std::string& c) {
          const bool wantCarried = c.front() != adv::kNotCarriedMark;
          const std::string object = wantCarried ? c : c.substr(1);
          const bool picked = std::find(record.pickUps.begin(), record.pickUps.end(), object) != record.pickUps.end();
          return picked == wantCarried;
        });
        if (fits) {
          record.divertTarget = branch.name;
          break;
        }
      }
    }
  }
}

}  // namespace twee

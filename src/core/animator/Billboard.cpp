#include "animator/Billboard.h"

#include "snippet/Fields.h"
#include "snippet/Messages.h"
#include "snippet/Snippet.h"

namespace quillon {

const BillboardDirection* findBillboardDirection(std::string_view textOrCode)
{
    for (const auto& d : kBillboardDirections) {
        // Either the shown text or the code matches, and the first matching direction is returned.
        if (d.text == textOrCode || d.code == textOrCode)
            return &d;
    }
    return nullptr;
}

BillboardRow BillboardImageSettings::row(std::size_t position) const
{
    // A position past the stored rows reads as an empty row, so images never set give empty
    // entries.
    return position < rows_.size() ? rows_[position] : BillboardRow{};
}

void BillboardImageSettings::saveBoxes(std::size_t position, std::string_view url, std::string_view direction,
                                       std::string_view target)
{
    // The rows grow to cover the position; any rows skipped over are default rows.
    if (position >= rows_.size())
        rows_.resize(position + 1);
    auto& row = rows_[position];
    row.url = url == "http://" ? std::string_view{} : url;
    if (direction.empty()) {
        row.transition = kBillboardDefaultTransition;
    } else {
        for (const auto& d : kBillboardDirections) {
            // The loop does not stop at a match, so if several directions share a text, the last
            // one wins.
            if (d.text == direction)
                row.transition = d.code;
        }
        // Any other text (a typed name, or the code loading put there)
        // leaves the row's transition as it was.
    }
    row.target = target;
}

BillboardBoxes BillboardImageSettings::loadBoxes(std::size_t position) const
{
    const auto r = row(position);
    BillboardBoxes boxes;
    boxes.url = r.url.empty() || r.url == "http://" ? std::string("http://") : r.url;
    boxes.direction = r.transition;
    boxes.target = r.target;
    return boxes;
}

std::string billboardPause(std::string_view delay)
{
    if (delay.empty())
        return "1000";
    // The delay's leading number is scaled by 1000 for the pause. An empty delay gives "1000".
    return formatNumber(LeadingNumber(delay) * 1000);
}

std::string billboardTag(const BillboardSettings& s)
{
    ValueList frames, urls, transitions, targets;
    // Each image adds one entry to every list, so all four lists keep equal counts.
    for (std::size_t i = 0; i < s.images.size(); ++i) {
        const auto row = s.imageSettings.row(i);
        frames.add(s.images[i]);
        urls.add(row.url);
        transitions.add(row.transition);
        targets.add(row.target);
    }

    AppletTag tag(kAnimatorClass, frames.text().size() + urls.text().size() + transitions.text().size() +
                                      targets.text().size());
    tag.attribute("WIDTH", s.width).attribute("HEIGHT", s.height);
    if (!s.alignment.empty())
        tag.attribute("ALIGN", s.alignment);
    tag.open();
    tag.param("COPYRIGHT", kAnimatorCopyright);
    tag.param("DOCUMENTATION", kAnimatorDocumentation);
    tag.param("SOUNDACTIVATIONS", "auto");
    tag.param("TARGETS", targets.text());
    tag.param("FRAMES", frames.text());
    tag.param("PAUSES", billboardPause(s.delay));
    tag.param("TRANSITIONS", transitions.text());
    tag.param("URLS", urls.text());
    // CYCLES is always written as "0".
    tag.param("CYCLES", "0");
    if (!s.backgroundColor.empty())
        tag.param("BGCOLORS", readColorField(s.backgroundColor));
    return tag.finish();
}

GeneratorResult generateBillboard(const BillboardSettings& s)
{
    // The image check comes before the size check, as in the animation generators.
    if (s.images.empty())
        return Refusal{std::string(kBillboardImageRequired), ""};
    if (s.width.empty() || s.height.empty())
        return Refusal{std::string(kSizeRequiredMessage), "Text20"};
    return Generated{billboardTag(s), animatorAdvice(false)};
}

}  // namespace quillon

/*
 * Turns atlas text into pages and regions and has the hooks make a texture for each page. FromFile
 * reads the text and passes it to FromText, which runs a line parser that fills the new atlas's
 * own lists directly. The parser is a small state machine: a blank line ends a page, the next line
 * names a new one, and after that a line without a colon starts a region while one with a colon
 * sets a value on the current region or page. Hooks are stored only after parsing succeeds, so a
 * failed atlas is destroyed without calling them.
 */
#include "graphics/spine/Atlas.h"

#include "data/FileSystem.h"
#include "graphics/spine/PageTextureHooks.h"

#include <charconv>

namespace Rig
{
    namespace
    {
        // Dropping '\r' lets files with Windows line ends read the same, and a line of mere blanks
        // becomes empty and so counts as a page separator.
        std::string Trim(const std::string& text)
        {
            const char* blanks = " \t\r";
            const size_t first = text.find_first_not_of(blanks);
            if (first == std::string::npos)
                return {};
            const size_t last = text.find_last_not_of(blanks);
            return text.substr(first, last - first + 1);
        }

        // Gives at least one part even for empty text, which is why the entry readers may use
        // values[0] unchecked. "2, 3" gives "2" and "3"; a trailing comma adds an empty part.
        std::vector<std::string> SplitValues(const std::string& text)
        {
            std::vector<std::string> parts;
            size_t start = 0;
            while (true)
            {
                const size_t comma = text.find(',', start);
                parts.push_back(Trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
                if (comma == std::string::npos)
                    return parts;
                start = comma + 1;
            }
        }

        // The whole text must be a number: "12px" stops at 'p' and fails, though out has already
        // become 12. An out-of-range number fails too and leaves out alone.
        bool ParseInt(const std::string& text, int& out)
        {
            const char* end = text.data() + text.size();
            auto [ptr, ec] = std::from_chars(text.data(), end, out);
            return ec == std::errc() && ptr == end && !text.empty();
        }

        // One "key: v1, v2" line, already split.
        struct Entry
        {
            std::string key;
            std::vector<std::string> values;
        };

        // Reads the atlas line by line; the first error stops it and is kept for the caller.
        class AtlasParser
        {
        public:
            AtlasParser(std::vector<std::unique_ptr<AtlasPage>>& pages, std::vector<AtlasRegion>& regions)
                : mPages(pages), mRegions(regions)
            {
            }

            bool Parse(const std::string& text)
            {
                size_t start = 0;
                // With <=, text ending in a newline yields one last empty line, and empty text
                // yields a single one. The loop still ends, as the last line sets start to size +
                // 1.
                while (start <= text.size())
                {
                    size_t end = text.find('\n', start);
                    if (end == std::string::npos)
                        end = text.size();
                    ++mLineNumber;
                    if (!ParseLine(Trim(text.substr(start, end - start))))
                        return false;
                    start = end + 1;
                }
                // Text may end without a blank line, so the last region and page are closed here;
                // if a blank line already closed them, both calls do nothing.
                if (!FinishRegion() || !FinishPage())
                    return false;
                if (mPages.empty())
                    return Fail("no page");
                return true;
            }

            const std::string& Error() const { return mError; }

        private:
            // Returns false so that callers can report and stop in one statement. The line given
            // is where the error was noticed: a region lacking its size is reported at the line
            // that ends it.
            bool Fail(const std::string& text)
            {
                mError = "atlas line " + std::to_string(mLineNumber) + ": " + text;
                return false;
            }

            bool ParseLine(const std::string& line)
            {
                if (line.empty())
                {
                    // The region is closed before its page. Further blank lines change nothing,
                    // since no region is open and a page is already expected.
                    if (!FinishRegion() || !FinishPage())
                        return false;
                    mExpectPage = true;
                    return true;
                }
                const size_t colon = line.find(':');
                if (mExpectPage)
                {
                    if (colon != std::string::npos)
                        return Fail("a page name was expected");
                    // Each page is allocated on its own, so the regions' page pointers stay good
                    // when the list grows.
                    mPages.push_back(std::make_unique<AtlasPage>());
                    mPages.back()->name = line;
                    mPageSized = false;
                    mExpectPage = false;
                    return true;
                }
                if (colon == std::string::npos)
                {
                    if (!FinishRegion())
                        return false;
                    // Starting from a fresh region keeps the previous one's rotation, offsets and
                    // index from carrying over.
                    mRegion = AtlasRegion();
                    mRegion.name = line;
                    // There is a page here: the parser starts out expecting one, so the first line
                    // that isn't blank either creates it or fails.
                    mRegion.page = mPages.back().get();
                    mInRegion = true;
                    mHasXY = mHasSize = mHasOrig = false;
                    return true;
                }
                // Once a region has begun, values go to regions until the next page, so a page's
                // own values must come before its first region.
                Entry entry{Trim(line.substr(0, colon)), SplitValues(line.substr(colon + 1))};
                return mInRegion ? RegionEntry(entry) : PageEntry(entry);
            }

            // Values past the second are ignored. A bad second value leaves the first already
            // stored, which doesn't matter because the error discards the atlas.
            bool ReadPair(const Entry& entry, int& first, int& second)
            {
                if (entry.values.size() < 2 || !ParseInt(entry.values[0], first) || !ParseInt(entry.values[1], second))
                    return Fail("bad value for " + entry.key);
                return true;
            }

            bool PageEntry(const Entry& entry)
            {
                AtlasPage& page = *mPages.back();
                if (entry.key == "size")
                {
                    if (!ReadPair(entry, page.width, page.height))
                        return false;
                    mPageSized = true;
                }
                else if (entry.key == "repeat")
                {
                    const std::string& value = entry.values[0];
                    if (value == "x")
                        page.wrap = PageWrap::X;
                    else if (value == "y")
                        page.wrap = PageWrap::Y;
                    else if (value == "xy")
                        page.wrap = PageWrap::XY;
                    else if (value == "none")
                        page.wrap = PageWrap::None;
                    else
                        return Fail("bad value for repeat");
                }
                // format, filter, pma and the like do not change how a page is drawn here.
                return true;
            }

            // A repeated key overwrites the earlier value, and an unknown key is skipped. The
            // bounds and offsets keys are refused by name, since skipping them would end in a less
            // telling complaint about missing xy or size.
            bool RegionEntry(const Entry& entry)
            {
                if (entry.key == "rotate")
                {
                    const std::string& value = entry.values[0];
                    if (value == "true" || value == "90")
                        mRegion.rotate = true;
                    else if (value == "false" || value == "0")
                        mRegion.rotate = false;
                    else
                        return Fail("bad value for rotate");
                }
                else if (entry.key == "xy")
                    return (mHasXY = ReadPair(entry, mRegion.x, mRegion.y));
                else if (entry.key == "size")
                    return (mHasSize = ReadPair(entry, mRegion.width, mRegion.height));
                else if (entry.key == "orig")
                    return (mHasOrig = ReadPair(entry, mRegion.originalWidth, mRegion.originalHeight));
                else if (entry.key == "offset")
                    return ReadPair(entry, mRegion.offsetX, mRegion.offsetY);
                else if (entry.key == "index")
                {
                    if (!ParseInt(entry.values[0], mRegion.index))
                        return Fail("bad value for index");
                }
                else if (entry.key == "bounds" || entry.key == "offsets")
                    return Fail("unsupported atlas format (key " + entry.key + ")");
                return true;
            }

            // While a page name is expected, the last page has already been closed, so there is
            // nothing to check.
            bool FinishPage()
            {
                if (mExpectPage || mPages.empty())
                    return true;
                const AtlasPage& page = *mPages.back();
                if (!mPageSized || page.width <= 0 || page.height <= 0)
                    return Fail("page " + page.name + " has no size");
                return true;
            }

            // Runs at the next region name, at a blank line and at the end of the text; clearing
            // mInRegion makes sure a region is stored once.
            bool FinishRegion()
            {
                if (!mInRegion)
                    return true;
                mInRegion = false;
                if (!mHasXY || !mHasSize)
                    return Fail("region " + mRegion.name + " lacks xy or size");
                // Without an orig line the image counts as untrimmed, its original size being the
                // packed size.
                if (!mHasOrig)
                {
                    mRegion.originalWidth = mRegion.width;
                    mRegion.originalHeight = mRegion.height;
                }
                // Checked here as well as in FinishPage, because regions are finished first and
                // the divisions below need a size above zero.
                const AtlasPage& page = *mRegion.page;
                if (page.width <= 0 || page.height <= 0)
                    return Fail("page " + page.name + " has no size");
                // A rotated region swaps its sides on the page: packed size 30 x 50 covers 50
                // across and 30 down. Touching the edge is allowed: on a page 100 wide, a
                // footprint 40 wide fits at x = 60 but not at 61.
                const int footprintWidth = mRegion.rotate ? mRegion.height : mRegion.width;
                const int footprintHeight = mRegion.rotate ? mRegion.width : mRegion.height;
                // Compared without adding, so no corner can overflow.
                if (mRegion.x < 0 || mRegion.y < 0 || footprintWidth < 0 || footprintHeight < 0 ||
                    mRegion.x > page.width - footprintWidth || mRegion.y > page.height - footprintHeight)
                    return Fail("region " + mRegion.name + " lies outside page " + page.name);
                // On a page 256 wide, x = 64 with a footprint 32 wide gives u = 0.25 and u2 =
                // 0.375. The v values grow downwards as y does, and for a rotated region u to u2
                // spans its height.
                mRegion.u = mRegion.x / float(page.width);
                mRegion.v = mRegion.y / float(page.height);
                mRegion.u2 = (mRegion.x + footprintWidth) / float(page.width);
                mRegion.v2 = (mRegion.y + footprintHeight) / float(page.height);
                mRegions.push_back(mRegion);
                return true;
            }

            std::vector<std::unique_ptr<AtlasPage>>& mPages;
            std::vector<AtlasRegion>& mRegions;
            AtlasRegion mRegion;
            std::string mError;
            int mLineNumber = 0;
            // True at the start, so blank lines before the first page are accepted.
            bool mExpectPage = true;
            bool mPageSized = false;
            bool mInRegion = false;
            bool mHasXY = false, mHasSize = false, mHasOrig = false;
        };
    }

    std::string FolderOf(const std::string& path)
    {
        // The separator stays on the result so a page name can be appended directly: "a/b/c.atlas"
        // gives "a/b/", and "c.atlas" gives an empty folder.
        const size_t separator = path.find_last_of("/\\");
        return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
    }

    std::unique_ptr<Atlas> Atlas::FromFile(const std::string& path, PageTextureHooks* hooks, std::string& error)
    {
        const std::optional<std::string> text = FileSystem::ReadText(path);
        if (!text)
        {
            error = "Unable to read atlas file: " + path;
            return nullptr;
        }
        // A parse error comes back as "atlas line N: ..." and gets the path put in front.
        std::unique_ptr<Atlas> atlas = FromText(*text, FolderOf(path), hooks, error);
        if (!atlas)
            error = path + ": " + error;
        return atlas;
    }

    std::unique_ptr<Atlas> Atlas::FromText(const std::string& text, const std::string& folder, PageTextureHooks* hooks,
                                           std::string& error)
    {
        // The constructor is private, which std::make_unique can't reach.
        std::unique_ptr<Atlas> atlas(new Atlas());
        AtlasParser parser(atlas->mPages, atlas->mRegions);
        if (!parser.Parse(text))
        {
            error = parser.Error();
            return nullptr;
        }
        // Regions point into the page list; it no longer changes from here on.
        atlas->mHooks = hooks;
        // The hooks are set before this call, which does nothing without them; the pages then keep
        // a null rendererObject.
        atlas->CreateTextures(folder);
        return atlas;
    }

    void Atlas::CreateTextures(const std::string& folder)
    {
        if (!mHooks)
            return;
        for (auto& page : mPages)
            page->rendererObject = mHooks->CreatePageTexture(*page, folder + page->name);
    }

    // The atlas doesn't own the hooks, so they must outlive it. Every page is handed back,
    // whatever its creation returned.
    Atlas::~Atlas()
    {
        if (!mHooks)
            return;
        for (auto& page : mPages)
            mHooks->DisposePageTexture(*page);
    }

    // Searches the list from the front, comparing names exactly. The pointer stays good as long as
    // the atlas lives, since the regions don't change after parsing.
    const AtlasRegion* Atlas::FindRegion(const std::string& name) const
    {
        for (const AtlasRegion& region : mRegions)
            if (region.name == name)
                return &region;
        return nullptr;
    }
}

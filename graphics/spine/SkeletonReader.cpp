/*
 * Turns the JSON text of a skeleton into a SkeletonSetup, or into one line of error text and a
 * null result. ReadFile loads the text and hands it to ReadText, which parses it and runs a
 * SkeletonParser over the document. The parser reads bones, slots, skins and animations in that
 * order, since later sections look up names and indices from earlier ones. Its methods report
 * through Fail and return false or null, which stops the whole read. Lengths are multiplied by the
 * reader's scale as they are read, while angles and factors are not.
 */
#include "graphics/spine/SkeletonReader.h"

#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "graphics/spine/Atlas.h"
#include "graphics/spine/BoneTimeline.h"
#include "graphics/spine/MeshAttachment.h"
#include "graphics/spine/RegionAttachment.h"
#include "graphics/spine/SkeletonSetup.h"
#include "graphics/spine/SlotAttachmentTimeline.h"
#include "graphics/spine/SlotColorTimeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Rig
{
    namespace
    {
        // Treats a missing member, a null one and a lookup in something that is not an object
        // alike, so callers test one pointer. The object check comes first because JsonCpp does
        // not accept member lookups on arrays or plain values. The pointer leads into the document
        // and lasts as long as it does.
        const Json::Value* Member(const Json::Value& object, const char* key)
        {
            if (!object.isObject() || !object.isMember(key))
                return nullptr;
            const Json::Value& value = object[key];
            return value.isNull() ? nullptr : &value;
        }

        // Tells whether a member holds something that would have to be supported. An empty array
        // or object counts as nothing, while a plain value such as a number or true counts as
        // content.
        bool IsNonEmpty(const Json::Value* value)
        {
            return value && ((value->isArray() || value->isObject()) ? value->size() > 0 : true);
        }

        // Returns 0 to 15 for a digit in either case, so 'b' and 'B' both give 11, and -1 for
        // other characters. Callers must test for -1 before they use the result in arithmetic.
        int HexDigit(char c)
        {
            if (c >= '0' && c <= '9')
                return c - '0';
            if (c >= 'a' && c <= 'f')
                return c - 'a' + 10;
            if (c >= 'A' && c <= 'F')
                return c - 'A' + 10;
            return -1;
        }

        // Fills the skeleton data from the parsed document; the first problem stops it.
        class SkeletonParser
        {
        public:
            // A null atlas is accepted: a skeleton without region or mesh attachments still loads,
            // and FindRegion fails for one that needs a picture. The setup is held by reference
            // and filled in place.
            SkeletonParser(SkeletonSetup& setup, const Atlas* atlas, float scale)
                : mSetup(setup), mAtlas(atlas), mScale(scale)
            {
            }

            bool Parse(const Json::Value& root)
            {
                if (!root.isObject())
                    return Fail("the skeleton file is not a JSON object");
                // The order matters: slots name bones, skins name slots and check mesh weights
                // against the bone count, and animations name both. The chain stops at the first
                // false, which leaves the setup partly filled, so the caller must drop it on
                // failure.
                return ReadVersion(root) && ReadBones(root) && ReadSlots(root) && RefuseConstraints(root) &&
                       ReadSkins(root) && ReadAnimations(root);
            }

            const std::string& Error() const { return mError; }

        private:
            // Keeps the first message and ignores later ones, so a caller can add a general
            // message after a helper has failed without hiding the precise one. It returns false
            // so that a check can report and leave in one statement.
            bool Fail(const std::string& text)
            {
                if (mError.empty())
                    mError = text;
                return false;
            }

            // Typed member readers: a missing or null member takes the default; a member
            // of the wrong type is an error.
            bool Number(const Json::Value& object, const char* key, float fallback, float& out, const std::string& where)
            {
                const Json::Value* value = Member(object, key);
                if (!value)
                {
                    out = fallback;
                    return true;
                }
                if (!value->isNumeric())
                    return Fail(where + ": \"" + key + "\" must be a number");
                out = value->asFloat();
                // A JSON number can be larger than a float holds, such as 1e39. Infinity would
                // spread through the transforms worked out from it, so it is refused here. On
                // failure out may already have been overwritten.
                if (!std::isfinite(out))
                    return Fail(where + ": \"" + key + "\" is not finite");
                return true;
            }

            // The default is whatever out holds on entry, so callers set it first, as ReadBone
            // does with "normal". A missing member leaves it untouched and still counts as
            // success.
            bool Text(const Json::Value& object, const char* key, std::string& out, const std::string& where)
            {
                const Json::Value* value = Member(object, key);
                if (!value)
                    return true;
                if (!value->isString())
                    return Fail(where + ": \"" + key + "\" must be a string");
                out = value->asString();
                return true;
            }

            // Adds the presence check that Text leaves out; a member that is null counts as
            // missing too. The type check is still left to Text.
            bool RequiredText(const Json::Value& object, const char* key, std::string& out, const std::string& where)
            {
                if (!Member(object, key))
                    return Fail(where + ": \"" + key + "\" is missing");
                return Text(object, key, out, where);
            }

            // Accepts whole numbers from 0 to limit - 1, also when written as 3.0; 3.5 and -1
            // fail, and a limit of 0 refuses everything. The tests run on the double because asInt
            // is valid just for values that fit an int.
            bool Integer(const Json::Value& value, int limit, int& out, const std::string& where)
            {
                if (!value.isNumeric() || value.asDouble() != std::floor(value.asDouble()) || value.asDouble() < 0 ||
                    value.asDouble() >= limit)
                    return Fail(where + ": index out of range");
                out = value.asInt();
                return true;
            }

            // Reads eight hex digits, two for each channel. A missing or empty member leaves out
            // as it was, so the caller's initial colour is the default. out is written after all
            // four channels have passed, so a bad digit cannot leave it half changed.
            bool ColorMember(const Json::Value& object, const char* key, Color& out, const std::string& where)
            {
                std::string hex;
                if (!Text(object, key, hex, where))
                    return false;
                if (hex.empty())
                    return true;
                float channels[4];
                if (hex.size() != 8)
                    return Fail(where + ": bad colour " + hex);
                for (int i = 0; i < 4; ++i)
                {
                    const int high = HexDigit(hex[size_t(i * 2)]), low = HexDigit(hex[size_t(i * 2 + 1)]);
                    if (high < 0 || low < 0)
                        return Fail(where + ": bad colour " + hex);
                    // The first digit of a pair is worth 16. For "80" this gives 8 * 16 + 0 = 128,
                    // and 128 / 255 is about 0.502; "ff" gives exactly 1.
                    channels[i] = float(high * 16 + low) / 255.0f;
                }
                out = Color(channels[0], channels[1], channels[2], channels[3]);
                return true;
            }

            bool ReadVersion(const Json::Value& root)
            {
                const Json::Value* skeleton = Member(root, "skeleton");
                if (!skeleton)
                    return true;
                std::string version;
                if (!Text(*skeleton, "spine", version, "skeleton"))
                    return false;
                // Searching backwards from position 0 can match just at the start, so this is a
                // prefix test: a "3." further on in the text does not count. A file that states no
                // version is accepted.
                if (!version.empty() && version.rfind("3.", 0) != 0)
                    return Fail("unsupported skeleton version " + version);
                return true;
            }

            // An optional array member whose elements are read in order by readElement.
            template <typename ReadElement>
            bool ReadArray(const Json::Value& root, const char* key, ReadElement readElement)
            {
                const Json::Value* elements = Member(root, key);
                if (!elements)
                    return true;
                if (!elements->isArray())
                    return Fail(std::string("\"") + key + "\" must be an array");
                // Elements are handled in file order, which is what lets ReadBone demand that a
                // parent has been read before its children.
                for (const Json::Value& element : *elements)
                    if (!readElement(element))
                        return false;
                return true;
            }

            bool ReadBones(const Json::Value& root)
            {
                return ReadArray(root, "bones", [this](const Json::Value& entry) { return ReadBone(entry); });
            }

            bool ReadSlots(const Json::Value& root)
            {
                return ReadArray(root, "slots", [this](const Json::Value& entry) { return ReadSlot(entry); });
            }

            bool ReadBone(const Json::Value& entry)
            {
                std::string name, parent, inherit = "normal";
                if (!entry.isObject())
                    return Fail("a bone is not an object");
                if (!RequiredText(entry, "name", name, "bone") || !Text(entry, "parent", parent, "bone " + name) ||
                    !Text(entry, "transform", inherit, "bone " + name))
                    return false;
                // Names are the keys by which parents, slots and animations find a bone, so a
                // second bone of the same name would make those lookups ambiguous.
                if (mSetup.FindBone(name))
                    return Fail("duplicate bone: " + name);
                const BoneSetup* parentBone = nullptr;
                // The parent is searched among the bones read so far. A bone that names itself or
                // a later bone therefore fails, which rules out cycles and gives Skeleton the
                // parent-first order it builds on. Without a parent name the bone is a root.
                if (!parent.empty() && !(parentBone = mSetup.FindBone(parent)))
                    return Fail("parent bone not found: " + parent);
                BoneInherit mode = BoneInherit::Normal;
                if (inherit == "onlyTranslation")
                    mode = BoneInherit::OnlyTranslation;
                else if (inherit == "noRotationOrReflection")
                    mode = BoneInherit::NoRotationOrReflection;
                else if (inherit == "noScale")
                    mode = BoneInherit::NoScale;
                else if (inherit != "normal")
                    return Fail("bone " + name + ": unsupported transform mode " + inherit);

                // The bone is added after its names and mode have passed, and after the parent
                // search, so it cannot find itself. A bad number below leaves it in the setup, but
                // then the whole read fails.
                BoneSetup& bone = mSetup.AddBone();
                bone.name = name;
                bone.parent = parentBone;
                bone.inherit = mode;
                const std::string where = "bone " + name;
                // The scale factors default to 1 and the other values to 0, so a bone with just a
                // name sits unrotated at its parent's origin.
                if (!Number(entry, "length", 0, bone.length, where) || !Number(entry, "x", 0, bone.x, where) ||
                    !Number(entry, "y", 0, bone.y, where) || !Number(entry, "rotation", 0, bone.rotation, where) ||
                    !Number(entry, "scaleX", 1, bone.scaleX, where) || !Number(entry, "scaleY", 1, bone.scaleY, where) ||
                    !Number(entry, "shearX", 0, bone.shearX, where) || !Number(entry, "shearY", 0, bone.shearY, where))
                    return false;
                // Length and position are distances and take the file scale: x 40 at scale 0.5
                // becomes 20. Rotation and shear are angles and scaleX and scaleY are factors, so
                // they stay as read; scaling those too would resize child bones twice.
                bone.length *= mScale;
                bone.x *= mScale;
                bone.y *= mScale;
                return true;
            }

            bool ReadSlot(const Json::Value& entry)
            {
                std::string name, boneName, blend = "normal";
                if (!entry.isObject())
                    return Fail("a slot is not an object");
                if (!RequiredText(entry, "name", name, "slot") || !RequiredText(entry, "bone", boneName, "slot " + name) ||
                    !Text(entry, "blend", blend, "slot " + name))
                    return false;
                if (mSetup.FindSlot(name))
                    return Fail("duplicate slot: " + name);
                // Bones are complete by now, so the slot's bone may stand anywhere in the file's
                // bone list. Skeleton uses its index without a further check, so an unknown name
                // has to stop here.
                const BoneSetup* bone = mSetup.FindBone(boneName);
                if (!bone)
                    return Fail("slot bone not found: " + boneName);
                BlendMode mode = BlendMode::Normal;
                if (blend == "additive")
                    mode = BlendMode::Additive;
                else if (blend == "multiply")
                    mode = BlendMode::Multiply;
                else if (blend == "screen")
                    mode = BlendMode::Screen;
                else if (blend != "normal")
                    return Fail("slot " + name + ": unknown blend mode " + blend);

                SlotSetup& slot = mSetup.AddSlot();
                slot.name = name;
                slot.bone = bone;
                slot.blend = mode;
                if (!ColorMember(entry, "color", slot.color, "slot " + name))
                    return false;
                // Whether there is an attachment is kept apart from its name. A null member counts
                // as absent, which makes the slot start empty. The name is not checked against the
                // skins, since those are read later.
                if (Member(entry, "attachment"))
                {
                    slot.hasAttachment = true;
                    return Text(entry, "attachment", slot.attachmentName, "slot " + name);
                }
                return true;
            }

            // Constraints move bones in ways this reader does not load, so a skeleton that has
            // some would pose wrongly; it is refused instead. Empty lists change nothing and pass.
            bool RefuseConstraints(const Json::Value& root)
            {
                for (const char* key : {"ik", "transform", "path"})
                    if (IsNonEmpty(Member(root, key)))
                        return Fail(std::string("unsupported: ") + key + " constraints");
                return true;
            }

            // Takes both layouts of the section: an object that maps skin names to slots, or an
            // array of entries with "name" and "attachments". Both end in ReadSkin, so the checks
            // on the contents are the same.
            bool ReadSkins(const Json::Value& root)
            {
                const Json::Value* skins = Member(root, "skins");
                if (!skins)
                    return true;
                if (skins->isObject())
                {
                    for (const std::string& name : skins->getMemberNames())
                        if (!ReadSkin(name, (*skins)[name]))
                            return false;
                    return true;
                }
                if (!skins->isArray())
                    return Fail("\"skins\" must be an object or an array");
                for (const Json::Value& entry : *skins)
                {
                    std::string name;
                    // When RequiredText has failed, its own message stands and this one is
                    // dropped. This text shows for an entry that is not an object.
                    if (!entry.isObject() || !RequiredText(entry, "name", name, "skin"))
                        return Fail("a skin has no name");
                    for (const char* key : {"bones", "ik", "transform", "path"})
                        if (IsNonEmpty(Member(entry, key)))
                            return Fail("skin " + name + ": unsupported " + key + " list");
                    // An array entry without attachments still becomes a skin, an empty one, so
                    // that a lookup by its name succeeds.
                    const Json::Value* attachments = Member(entry, "attachments");
                    if (!ReadSkin(name, attachments ? *attachments : Json::Value(Json::objectValue)))
                        return false;
                }
                return true;
            }

            // Needs the slots to be read, because attachments are filed under the slot's index and
            // not its name. Bone indices inside weighted meshes are checked on the way as well.
            bool ReadSkin(const std::string& name, const Json::Value& slots)
            {
                if (!slots.isObject())
                    return Fail("skin " + name + " is not an object");
                if (mSetup.FindSkin(name))
                    return Fail("duplicate skin: " + name);
                Skin& skin = mSetup.AddSkin(name);
                for (const std::string& slotName : slots.getMemberNames())
                {
                    const SlotSetup* slot = mSetup.FindSlot(slotName);
                    if (!slot)
                        return Fail("skin " + name + ": slot not found: " + slotName);
                    const Json::Value& placeholders = slots[slotName];
                    if (!placeholders.isObject())
                        return Fail("skin " + name + ": slot " + slotName + " is not an object");
                    for (const std::string& placeholder : placeholders.getMemberNames())
                    {
                        std::unique_ptr<Attachment> attachment = ReadAttachment(placeholder, placeholders[placeholder]);
                        if (!attachment)
                            return false;
                        // The key is the slot index with the placeholder, the same pair that
                        // Skeleton::GetAttachment asks for. The attachment's own name may differ,
                        // which is how several skins fill one placeholder with different pictures.
                        skin.Add(slot->index, placeholder, std::move(attachment));
                    }
                }
                return true;
            }

            // Names fall back in a chain: the placeholder gives the default name, and the name
            // gives the default path. A placeholder "head" with name "red/head" and no path looks
            // up the region "red/head"; a path of its own would replace just the region looked up.
            std::unique_ptr<Attachment> ReadAttachment(const std::string& placeholder, const Json::Value& entry)
            {
                std::string name = placeholder, type = "region";
                if (!entry.isObject())
                    return Refuse("attachment " + placeholder + " is not an object");
                if (!Text(entry, "name", name, "attachment " + placeholder) ||
                    !Text(entry, "type", type, "attachment " + placeholder))
                    return nullptr;
                std::string path = name;
                if (!Text(entry, "path", path, "attachment " + name))
                    return nullptr;
                // Bounding boxes and points have no picture, so they skip the atlas and their
                // shape is not read. They still get an entry, so that their placeholders resolve.
                // Other types are refused by name.
                std::unique_ptr<Attachment> attachment;
                if (type == "region")
                    attachment = ReadRegion(name, path, entry);
                else if (type == "mesh")
                    attachment = ReadMesh(name, path, entry);
                else if (type == "boundingbox" || type == "point")
                    attachment = std::make_unique<Attachment>(AttachmentType::Other, name);
                else
                    return Refuse("attachment " + name + ": unsupported type " + type);
                // A null attachment means that ReadRegion or ReadMesh has already reported its
                // error, so the colour is skipped and the null is passed on.
                if (attachment && !ColorMember(entry, "color", attachment->color, "attachment " + name))
                    return nullptr;
                return attachment;
            }

            // Does the work of Fail for methods that return an attachment, where null means
            // failure.
            std::unique_ptr<Attachment> Refuse(const std::string& text)
            {
                Fail(text);
                return nullptr;
            }

            const AtlasRegion* FindRegion(const std::string& path)
            {
                // A missing atlas and a missing region end in the same message, so callers have
                // just one null to test.
                const AtlasRegion* region = mAtlas ? mAtlas->FindRegion(path) : nullptr;
                if (!region)
                    Fail("region not found in atlas: " + path);
                return region;
            }

            std::unique_ptr<Attachment> ReadRegion(const std::string& name, const std::string& path, const Json::Value& entry)
            {
                const AtlasRegion* region = FindRegion(path);
                if (!region)
                    return nullptr;
                // The attachment keeps a plain pointer to the region, so the atlas must outlive
                // it.
                auto attachment = std::make_unique<RegionAttachment>(name, region);
                const std::string where = "attachment " + name;
                RegionAttachment& r = *attachment;
                if (!Number(entry, "x", 0, r.x, where) || !Number(entry, "y", 0, r.y, where) ||
                    !Number(entry, "rotation", 0, r.rotation, where) || !Number(entry, "scaleX", 1, r.scaleX, where) ||
                    !Number(entry, "scaleY", 1, r.scaleY, where) || !Number(entry, "width", 32, r.width, where) ||
                    !Number(entry, "height", 32, r.height, where))
                    return nullptr;
                // Position and size are distances, so they take the file scale. The default size
                // of 32 is scaled as well, since it stands for a value in file units.
                r.x *= mScale;
                r.y *= mScale;
                r.width *= mScale;
                r.height *= mScale;
                // Comes last because the corners are worked out from the fields above; done before
                // the scaling, they would keep the file's size.
                r.UpdateCorners();
                return attachment;
            }

            // Unlike the single-value readers, this one has no default: a missing array is an
            // error, though an empty one passes. What out held before is dropped.
            bool NumberArray(const Json::Value& entry, const char* key, std::vector<float>& out, const std::string& where)
            {
                const Json::Value* values = Member(entry, key);
                if (!values || !values->isArray())
                    return Fail(where + ": \"" + key + "\" must be an array");
                out.clear();
                for (const Json::Value& value : *values)
                {
                    if (!value.isNumeric() || !std::isfinite(value.asFloat()))
                        return Fail(where + ": \"" + key + "\" must hold finite numbers");
                    out.push_back(value.asFloat());
                }
                return true;
            }

            // The uvs are read first because their number fixes the vertex count, two values to a
            // vertex, against which the triangles and vertices are then checked.
            std::unique_ptr<Attachment> ReadMesh(const std::string& name, const std::string& path, const Json::Value& entry)
            {
                const AtlasRegion* region = FindRegion(path);
                if (!region)
                    return nullptr;
                auto mesh = std::make_unique<MeshAttachment>(name, region);
                const std::string where = "mesh " + name;
                if (!NumberArray(entry, "uvs", mesh->regionUvs, where) || !NumberArray(entry, "vertices", mesh->vertices, where))
                    return nullptr;
                const size_t uvCount = mesh->regionUvs.size();
                if (uvCount % 2 != 0)
                    return Refuse(where + ": odd number of uvs");
                const size_t vertexCount = uvCount / 2;
                // Triangle indices are stored in 16 bits. With at most 65535 vertices the highest
                // index is 65534, so the cast in ReadTriangles loses nothing.
                if (vertexCount > std::numeric_limits<uint16_t>::max())
                    return Refuse(where + ": too many vertices");
                if (!ReadTriangles(*mesh, entry, vertexCount, where) || !ReadVertices(*mesh, vertexCount, where))
                    return nullptr;
                float hull = 0;
                if (!Number(entry, "hull", 0, hull, where))
                    return nullptr;
                // Only the hull's vertices can count; a wild number must not overflow the cast.
                mesh->hullLength = int(std::clamp(hull, 0.0f, float(vertexCount)));
                // Runs when regionUvs has been filled and its length checked, so it works on whole
                // pairs.
                mesh->UpdateUvs();
                return mesh;
            }

            // Three indices make a triangle, so the length must divide by three; an empty array
            // passes. Each index must be below the vertex count, 0 to 3 for four vertices, so that
            // drawing cannot reach past the vertex data.
            bool ReadTriangles(MeshAttachment& mesh, const Json::Value& entry, size_t vertexCount, const std::string& where)
            {
                const Json::Value* triangles = Member(entry, "triangles");
                if (!triangles || !triangles->isArray() || triangles->size() % 3 != 0)
                    return Fail(where + ": \"triangles\" must be an array of whole triangles");
                for (const Json::Value& value : *triangles)
                {
                    int index = 0;
                    if (!Integer(value, int(vertexCount), index, where + " triangles"))
                        return false;
                    mesh.triangles.push_back(uint16_t(index));
                }
                return true;
            }

            bool ReadVertices(MeshAttachment& mesh, size_t vertexCount, const std::string& where)
            {
                std::vector<float>& values = mesh.vertices;
                // The length tells the two layouts apart. Four vertices give 8 values as plain x,
                // y pairs, while with one bone each they take 4 * 5 = 20 values. Plain values are
                // all distances, so the whole array is scaled.
                if (values.size() == vertexCount * 2)
                {
                    for (float& value : values)
                        value *= mScale;
                    return true;
                }
                // Weighted: per vertex a bone count, then bone, bind x, bind y, weight.
                mesh.weighted = true;
                const int boneCount = int(mSetup.Bones().size());
                size_t cursor = 0;
                for (size_t vertex = 0; vertex < vertexCount; ++vertex)
                {
                    int influences = 0;
                    // The position is checked before the read, so an array that ends early is
                    // caught. Wrapping the float in a Json::Value reuses the whole-number test of
                    // Integer, and the limit keeps the count small enough for the multiplication
                    // below.
                    if (cursor >= values.size() || !Integer(Json::Value(values[cursor]), 1 << 16, influences, where))
                        return Fail(where + ": weighted vertices do not match the uvs");
                    ++cursor;
                    // Checks that the whole group is there before the loop reads or writes it.
                    // With the cursor at 1 and two bones, the groups fill positions 1 to 8, so at
                    // least 9 values are needed.
                    if (cursor + size_t(influences) * 4 > values.size())
                        return Fail(where + ": weighted vertices do not match the uvs");
                    for (int k = 0; k < influences; ++k, cursor += 4)
                    {
                        int bone = 0;
                        // The bone is stored as a number inside the float array, so it is checked
                        // here once against the bones read. The array keeps its layout, and just
                        // the two bind coordinates are changed; the weight in the fourth place is
                        // a share, not a distance.
                        if (!Integer(Json::Value(values[cursor]), boneCount, bone, where + " vertex bones"))
                            return false;
                        values[cursor + 1] *= mScale;
                        values[cursor + 2] *= mScale;
                    }
                }
                // Values left over mean that the list describes more vertices than the uvs do, or
                // that a bone count was wrong and the groups were read out of step.
                if (cursor != values.size())
                    return Fail(where + ": weighted vertices do not match the uvs");
                return true;
            }

            bool ReadAnimations(const Json::Value& root)
            {
                const Json::Value* animations = Member(root, "animations");
                if (!animations)
                    return true;
                if (!animations->isObject())
                    return Fail("\"animations\" must be an object");
                for (const std::string& name : animations->getMemberNames())
                {
                    // The clip is filled first and handed to the setup when it is complete, so a
                    // failed animation is not added.
                    auto clip = std::make_unique<Clip>(name);
                    if (!ReadAnimation(*clip, (*animations)[name]))
                        return false;
                    mSetup.AddClip(std::move(clip));
                }
                return true;
            }

            bool ReadAnimation(Clip& clip, const Json::Value& entry)
            {
                const std::string where = "animation " + clip.Name();
                if (!entry.isObject())
                    return Fail(where + " is not an object");
                // These timelines change the pose or the drawing order in ways a Clip from this
                // reader does not carry, so playing without them would look wrong. Some appear
                // under two spellings, and both are refused. Empty ones pass.
                for (const char* key : {"deform", "ffd", "drawOrder", "draworder", "ik", "transform", "paths"})
                    if (IsNonEmpty(Member(entry, key)))
                        return Fail(where + ": unsupported timeline " + key);
                return ReadBoneTimelines(clip, entry, where) && ReadSlotTimelines(clip, entry, where) &&
                       ReadEventTimes(clip, entry, where);
            }

            // Events change no pose, but their keys count toward the animation's length.
            bool ReadEventTimes(Clip& clip, const Json::Value& entry, const std::string& where)
            {
                const Json::Value* events = Member(entry, "events");
                if (!events)
                    return true;
                // Going through ReadKeys gives events the same checks as pose keys, including the
                // order of times. The rest of the event is not read.
                return ReadKeys(*events, where + " events", [&](const Json::Value&, float time) {
                    clip.CoverKey(time);
                    return true;
                });
            }

            // Reads how a key eases toward the next one. The curve may be missing, a string, an
            // array of four numbers, or a number with c2 to c4 beside it. Strings other than
            // "stepped" give a linear curve, as a missing member does.
            bool ReadCurve(const Json::Value& key, Curve& out, const std::string& where)
            {
                const Json::Value* curve = Member(key, "curve");
                out = Curve::Linear();
                if (!curve)
                    return true;
                if (curve->isString())
                {
                    if (curve->asString() == "stepped")
                        out = Curve::Stepped();
                    return true;
                }
                float c[4] = {0, 0, 1, 1};
                if (curve->isArray())
                {
                    if (curve->size() != 4)
                        return Fail(where + ": a bezier curve needs four numbers");
                    for (Json::ArrayIndex i = 0; i < 4; ++i)
                    {
                        if (!(*curve)[i].isNumeric())
                            return Fail(where + ": a bezier curve needs four numbers");
                        c[i] = (*curve)[i].asFloat();
                        if (!std::isfinite(c[i]))
                            return Fail(where + ": a bezier curve needs four finite numbers");
                    }
                }
                else if (curve->isNumeric())
                {
                    // Here "curve" is itself the first number and the others sit next to it in the
                    // key. A key with curve 0.25 and c3 0.75 gives 0.25, 0, 0.75, 1, because c2
                    // defaults to 0 and c4 to 1.
                    c[0] = curve->asFloat();
                    if (!Number(key, "c2", 0, c[1], where) || !Number(key, "c3", 1, c[2], where) ||
                        !Number(key, "c4", 1, c[3], where))
                        return false;
                }
                else
                    return Fail(where + ": bad curve");
                out = Curve::Bezier(c[0], c[1], c[2], c[3]);
                return true;
            }

            // Checks the key list and reads each key's time, which must not decrease.
            template <typename ReadKey>
            bool ReadKeys(const Json::Value& keys, const std::string& where, ReadKey readKey)
            {
                if (!keys.isArray())
                    return Fail(where + " must be an array of keys");
                // Starting below all finite numbers lets the first key have whatever time it
                // states, even a negative one.
                float previous = -std::numeric_limits<float>::infinity();
                for (const Json::Value& key : keys)
                {
                    float time = 0;
                    if (!key.isObject())
                        return Fail(where + ": a key is not an object");
                    if (!Number(key, "time", 0, time, where))
                        return false;
                    // Equal times pass, so two keys may share a moment; 0, 1, 1, 2 is accepted and
                    // 0, 2, 1 is not. A key without a time counts as time 0, so after a key with a
                    // later time it fails here.
                    if (time < previous)
                        return Fail(where + ": key times decrease");
                    previous = time;
                    // Keys are handed over one by one after the time check, so readKey may already
                    // have stored earlier keys when a later one fails. Callers must discard what
                    // they gathered.
                    if (!readKey(key, time))
                        return false;
                }
                return true;
            }

            // The "bones" or "slots" member of an animation: per target name an object of
            // timelines by type, each handed to readTimeline.
            template <typename Find, typename ReadTimeline>
            bool ReadTimelineGroup(const Json::Value& entry, const char* member, const std::string& where, Find find,
                                   ReadTimeline readTimeline)
            {
                // Shared by bones and slots: find supplies the lookup and with it the target's
                // type. An animation without the member simply moves nothing of that kind.
                const Json::Value* group = Member(entry, member);
                if (!group)
                    return true;
                if (!group->isObject())
                    return Fail(where + ": \"" + member + "\" must be an object");
                for (const std::string& targetName : group->getMemberNames())
                {
                    const auto* target = find(targetName);
                    const Json::Value& timelines = (*group)[targetName];
                    // An animation for a name the skeleton lacks is an error, because a timeline
                    // is stored by the target's index and would have none.
                    if (!target)
                        return Fail(where + ": unknown " + member + " entry " + targetName);
                    if (!timelines.isObject())
                        return Fail(where + ": " + targetName + " is not an object");
                    for (const std::string& type : timelines.getMemberNames())
                        if (!readTimeline(*target, type, timelines[type]))
                            return false;
                }
                return true;
            }

            bool ReadBoneTimelines(Clip& clip, const Json::Value& entry, const std::string& where)
            {
                return ReadTimelineGroup(
                    entry, "bones", where, [&](const std::string& name) { return mSetup.FindBone(name); },
                    [&](const BoneSetup& bone, const std::string& type, const Json::Value& keys) {
                        return ReadBoneTimeline(clip, bone, type, keys, where);
                    });
            }

            bool ReadSlotTimelines(Clip& clip, const Json::Value& entry, const std::string& where)
            {
                return ReadTimelineGroup(
                    entry, "slots", where, [&](const std::string& name) { return mSetup.FindSlot(name); },
                    [&](const SlotSetup& slot, const std::string& type, const Json::Value& keys) {
                        return ReadSlotTimeline(clip, slot, type, keys, where);
                    });
            }

            // Reads one timeline of a bone. Its kind decides which members a key has, what a
            // missing one means and whether the file scale applies.
            bool ReadBoneTimeline(Clip& clip, const BoneSetup& bone, const std::string& type, const Json::Value& keys,
                                  const std::string& where)
            {
                BoneTimeline::Kind kind;
                if (type == "rotate")
                    kind = BoneTimeline::Kind::Rotate;
                else if (type == "translate")
                    kind = BoneTimeline::Kind::Translate;
                else if (type == "scale")
                    kind = BoneTimeline::Kind::Scale;
                else if (type == "shear")
                    kind = BoneTimeline::Kind::Shear;
                else
                    return Fail(where + ": unknown timeline " + type);
                auto timeline = std::make_unique<BoneTimeline>(kind, bone.index);
                // A missing scale value has to be 1, since a factor of 0 would flatten the bone.
                // For the other kinds 0 means no change.
                const float fallback = kind == BoneTimeline::Kind::Scale ? 1.0f : 0.0f;
                // Translation is a distance and must shrink or grow with the bones: an x of 10 at
                // scale 0.5 is stored as 5. Angles and factors do not depend on the file's units.
                const float scale = kind == BoneTimeline::Kind::Translate ? mScale : 1.0f;
                const std::string context = where + " bone " + bone.name + " " + type;
                bool ok = ReadKeys(keys, context, [&](const Json::Value& key, float time) {
                    float first = 0, second = 0;
                    Curve curve;
                    // A rotation has a single value, so second stays 0 for it. The other kinds
                    // read x and y.
                    if (kind == BoneTimeline::Kind::Rotate)
                    {
                        if (!Number(key, "angle", 0, first, context))
                            return false;
                    }
                    else if (!Number(key, "x", fallback, first, context) || !Number(key, "y", fallback, second, context))
                        return false;
                    if (!ReadCurve(key, curve, context))
                        return false;
                    timeline->AddKey(time, first * scale, second * scale, curve);
                    return true;
                });
                // The timeline goes to the clip when the whole key list has been read, so keys
                // gathered before a failure are dropped with it.
                if (ok)
                    clip.Add(std::move(timeline));
                return ok;
            }

            bool ReadSlotTimeline(Clip& clip, const SlotSetup& slot, const std::string& type, const Json::Value& keys,
                                  const std::string& where)
            {
                const std::string context = where + " slot " + slot.name + " " + type;
                // A two-colour key tints the slot with its "light" colour; the second, dark
                // colour is not drawn here.
                if (type == "color" || type == "twoColor")
                {
                    const char* colorKey = type == "color" ? "color" : "light";
                    auto timeline = std::make_unique<SlotColorTimeline>(slot.index);
                    bool ok = ReadKeys(keys, context, [&](const Json::Value& key, float time) {
                        Color color;
                        Curve curve;
                        // ColorMember accepts a missing colour and would leave the default one in
                        // place, so the key is checked for it first; otherwise a forgotten colour
                        // would pass as a real key.
                        if (!Member(key, colorKey))
                            return Fail(context + ": a key has no colour");
                        if (!ColorMember(key, colorKey, color, context) || !ReadCurve(key, curve, context))
                            return false;
                        timeline->AddKey(time, color, curve);
                        return true;
                    });
                    if (ok)
                        clip.Add(std::move(timeline));
                    return ok;
                }
                if (type == "attachment")
                {
                    auto timeline = std::make_unique<SlotAttachmentTimeline>(slot.index);
                    bool ok = ReadKeys(keys, context, [&](const Json::Value& key, float time) {
                        // An empty optional is a key that clears the slot, and a null name counts
                        // as one. A key with a name holds a placeholder, not an attachment, so it
                        // can be resolved through whichever skin is worn when it plays.
                        std::optional<std::string> name;
                        if (Member(key, "name"))
                        {
                            name.emplace();
                            if (!Text(key, "name", *name, context))
                                return false;
                        }
                        timeline->AddKey(time, std::move(name));
                        return true;
                    });
                    if (ok)
                        clip.Add(std::move(timeline));
                    return ok;
                }
                return Fail(where + ": unknown timeline " + type);
            }

            SkeletonSetup& mSetup;
            // Not owned, and may be null.
            const Atlas* mAtlas;
            // Factor from the file's units to the skeleton's, applied to distances.
            float mScale;
            // The first problem found; it stays empty as long as the read succeeds.
            std::string mError;
        };
    }

    // Returns a complete setup or null, with the reason in mError. The old message is cleared
    // first, so after a success no error from an earlier file remains.
    std::shared_ptr<SkeletonSetup> SkeletonReader::ReadText(const std::string& text)
    {
        mError.clear();
        Json::Value root;
        std::string parseErrors;
        if (!JsonFile::Parse(text, root, &parseErrors))
        {
            // The parser's report spans lines; the log wants one.
            std::replace(parseErrors.begin(), parseErrors.end(), '\n', ' ');
            mError = "the skeleton file is not valid JSON: " + parseErrors;
            return nullptr;
        }
        auto setup = std::make_shared<SkeletonSetup>(mAtlas);
        // The parser borrows the setup and the atlas for this call. When it fails, returning null
        // releases the partly filled setup, so no caller sees it.
        SkeletonParser parser(*setup, mAtlas.get(), mScale);
        if (!parser.Parse(root))
        {
            mError = parser.Error();
            return nullptr;
        }
        return setup;
    }

    // Adds the file's path to errors, which ReadText cannot know.
    std::shared_ptr<SkeletonSetup> SkeletonReader::ReadFile(const std::string& path)
    {
        const std::optional<std::string> text = FileSystem::ReadText(path);
        if (!text)
        {
            mError = "Unable to read skeleton file: " + path;
            return nullptr;
        }
        std::shared_ptr<SkeletonSetup> setup = ReadText(*text);
        // ReadText has just replaced the message, so the path is put in front once, even when the
        // same reader fails on several files in a row.
        if (!setup)
            mError = path + ": " + mError;
        return setup;
    }
}

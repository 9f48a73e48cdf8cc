/*
 * Converts lists of ships and of pieces to and from byte streams in the .NET binary serialization
 * format, using just the few record kinds and classes those lists need. One table of class shapes
 * drives both directions: the writer describes classes from it, and the reader checks incoming
 * descriptions against it. Writing queues referenced objects so that they follow the record that
 * mentions them. Reading first parses the whole stream into objects keyed by id, then resolves
 * references starting at the root, and finally demands that no object is left over. Failures
 * return an empty optional and put a message in the error argument.
 */
#include "framework/encoder/BinaryFormat.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "framework/encoder/Utf.h"

namespace Orvex::binaryformat {
namespace {

using MultiplayerGames::SerializedCell;
using MultiplayerGames::SerializedPieceData;
using MultiplayerGames::SerializedShipData;
using MultiplayerGames::SerializedVector3;

// Record kinds of the format that our streams use.
enum Record : uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kObjectString = 6,
    kBinaryArray = 7,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
};

// The numeric values go into the stream as they are, both as the type byte of a class member and
// as the item type byte of an array. Renumbering them changes the format.
enum class BinType : uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4 };
enum class Prim : uint8_t { None = 0, Int32 = 8, Single = 11 };
constexpr uint8_t kArraySingle = 0;

struct ClassShape;

// The type, prim and typeName fields are what a class description states in the stream; the three
// pointers say how the member's value is laid out. At most one pointer is set, and it refers to a
// shape owned elsewhere, so that shape must outlive this one.
struct MemberShape {
    std::string name;
    BinType type = BinType::Primitive;
    Prim prim = Prim::None;
    std::string typeName;                    // for SystemClass and Class members
    const ClassShape* inlineClass = nullptr;  // a value written in place
    const ClassShape* refClass = nullptr;     // an object written later and referenced
    const ClassShape* arrayOf = nullptr;      // an array of these, written later and referenced
};

struct ClassShape {
    std::string name;
    bool system = false;     // lives in the platform's own library (the generic list)
    bool valueType = false;  // written in place, never referenced
    std::vector<MemberShape> members;
};

// The reader compares this text for exact equality, and MakeList also embeds it in the list type
// names. Changing one character therefore changes both the library record and the name of each
// list class, and streams carrying the old text are refused.
const std::string kLibrary = "MultiplayerGames, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

MemberShape Primitive(std::string name, Prim prim) { return {std::move(name), BinType::Primitive, prim, {}, {}, {}, {}}; }

// Copies the item's name into the list's own name and into the type of `_items`, so the item must
// be named before this call. It also keeps the item's address, which is how the writer and reader
// get from a list shape to the shape of its elements.
void MakeList(ClassShape& list, const ClassShape& item) {
    list.name = "System.Collections.Generic.List`1[[" + item.name + ", " + kLibrary + "]]";
    list.system = true;
    MemberShape items{"_items", BinType::Class, Prim::None, item.name + "[]", nullptr, nullptr, &item};
    list.members = {items, Primitive("_size", Prim::Int32), Primitive("_version", Prim::Int32)};
}

// Shapes refer to one another by address, and the writer and reader use those addresses as the
// identity of a class. A copy would keep pointers into the object it was copied from, hence the
// deleted copy operations below.
struct Schema {
    ClassShape cell, vector3, cellList, ship, shipList, piece, pieceList;

    Schema() {
        // Shapes are filled from the inside out. A list takes its item's name by copy, and the
        // ship takes the names of cellList and vector3 by copy, so moving one of those below its
        // user would leave an empty type name in the description.
        cell = {"MultiplayerGames.SerializedCell", false, true,
                {Primitive("x", Prim::Int32), Primitive("y", Prim::Int32)}};
        vector3 = {"MultiplayerGames.SerializedVector3", false, true,
                   {Primitive("x", Prim::Single), Primitive("y", Prim::Single), Primitive("z", Prim::Single)}};
        MakeList(cellList, cell);
        ship.name = "MultiplayerGames.SerializedShipData";
        // Member order is the stream order, and ReadShipList picks the values by position: 0 is
        // the name, 1 the cell list, 2 the position and 3 the rotation. Reordering here means
        // changing WriteShip and ReadShipList too.
        ship.members = {
            {"name", BinType::String, Prim::None, {}, nullptr, nullptr, nullptr},
            {"listCell", BinType::SystemClass, Prim::None, cellList.name, nullptr, &cellList, nullptr},
            {"pos", BinType::Class, Prim::None, vector3.name, &vector3, nullptr, nullptr},
            {"rot", BinType::Class, Prim::None, vector3.name, &vector3, nullptr, nullptr},
        };
        MakeList(shipList, ship);
        piece = {"MultiplayerGames.SerializedPieceData", false, false,
                 {Primitive("id", Prim::Int32), Primitive("step", Prim::Int32)}};
        MakeList(pieceList, piece);
    }
    Schema(const Schema&) = delete;
    Schema& operator=(const Schema&) = delete;
};

const Schema& Shapes() {
    // Built on the first call and shared from then on, so comparing shape addresses gives the same
    // answer in each reader and writer.
    static const Schema schema;
    return schema;
}

// Slots of a list grown by adding its items one at a time.
size_t Capacity(size_t count) { return count == 0 ? 0 : std::max<size_t>(4, std::bit_ceil(count)); }

// ---------------------------------------------------------------- writer

class Writer {
public:
    Bytes out;

    void U8(uint8_t v) { out.push_back(v); }
    // Low byte first, whatever the byte order of the host. The shift is done on the unsigned
    // value, so -1 becomes FF FF FF FF.
    void I32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(u >> (8 * k)));
    }
    // Sends the bit pattern of the float rather than its numeric value: 1.0f has the bits 3F800000
    // and goes out as 00 00 80 3F.
    void F32(float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        I32(static_cast<int32_t>(u));
    }
    // Length-prefixed UTF-8: the byte count in 7-bit groups, low group first.
    void Text(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        // The high bit marks that another group follows. For 300 bytes the first pass writes AC
        // (the low seven bits, 2C, plus the marker) and leaves 2, which is written as 02. An empty
        // string is the single byte 00.
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        out.insert(out.end(), s.begin(), s.end());
    }

    int32_t NewId() { return nextId_++; }
    // Shares the counter with NewId, so the magnitudes do not repeat either: after object 6 the
    // next value is -7 and the next object is 8. The sign tells the reader that the record is a
    // value in place.
    int32_t NewValueId() { return -(nextId_++); }

    void Library() {
        // Repeated calls write nothing, so WriteList can call this for the nested lists as well.
        // It has to run before the first ClassHeader, because class descriptions and array headers
        // contain libraryId_, which is 0 until then.
        if (libraryId_ != 0) return;
        libraryId_ = NewId();
        U8(kBinaryLibrary);
        I32(libraryId_);
        Text(kLibrary);
    }

    // A class's members are described once; later objects of the class point at that description.
    void ClassHeader(const ClassShape& shape, int32_t objectId) {
        // The short form names the object that carried the description, not the class. With a
        // ship's position written as -7 and its rotation as -8, the rotation's record holds -8 and
        // then -7.
        if (auto it = described_.find(&shape); it != described_.end()) {
            U8(kClassWithId);
            I32(objectId);
            I32(it->second);
            return;
        }
        described_[&shape] = objectId;
        U8(shape.system ? kSystemClassWithMembersAndTypes : kClassWithMembersAndTypes);
        I32(objectId);
        Text(shape.name);
        I32(static_cast<int32_t>(shape.members.size()));
        // Names, type bytes and extra type information form three separate runs, not one group per
        // member, so the three loops cannot be merged. ReadClassInfo reads the same three runs in
        // the same order.
        for (const auto& m : shape.members) Text(m.name);
        for (const auto& m : shape.members) U8(static_cast<uint8_t>(m.type));
        for (const auto& m : shape.members) {
            // What follows depends on the member's type: a primitive has one byte, a system class
            // a name, and another class a name plus the library id. A string has nothing here.
            if (m.type == BinType::Primitive) {
                U8(static_cast<uint8_t>(m.prim));
            } else if (m.type == BinType::SystemClass) {
                Text(m.typeName);
            } else if (m.type == BinType::Class) {
                Text(m.typeName);
                I32(libraryId_);
            }
        }
        // Classes from our own library end with its id; a system class has no such field, and the
        // reader does not look for one.
        if (!shape.system) I32(libraryId_);
    }

    void Reference(int32_t id) {
        U8(kMemberReference);
        I32(id);
    }

    // Picks the shortest record for a run of empty slots: one slot needs a lone byte, 2 to 255
    // slots a one-byte count, and longer runs a four-byte count. A run of zero writes nothing, as
    // the reader refuses an empty run.
    void Nulls(size_t n) {
        if (n == 0) return;
        if (n == 1) {
            U8(kObjectNull);
        } else if (n < 256) {
            U8(kObjectNullMultiple256);
            U8(static_cast<uint8_t>(n));
        } else {
            U8(kObjectNullMultiple);
            I32(static_cast<int32_t>(n));
        }
    }

    // The length given here is the number of slots, which can exceed the number of items. The
    // caller must then supply exactly that many slots, counting a run of nulls by its length.
    void ArrayHeader(int32_t id, const ClassShape& item, size_t slots) {
        U8(kBinaryArray);
        I32(id);
        U8(kArraySingle);
        I32(1);  // rank
        I32(static_cast<int32_t>(slots));
        U8(static_cast<uint8_t>(BinType::Class));
        Text(item.name);
        I32(libraryId_);
    }

    // Objects met while writing one are written after it, in the order they were met.
    void Later(std::function<void()> step) { pending_.push_back(std::move(step)); }
    // Steps may queue more steps while they run, so the loop goes on until the queue stays empty.
    // Taking from the front and adding at the back yields the order of discovery: the item array,
    // then the ships, then their cell lists, then the cell arrays.
    void Drain() {
        while (!pending_.empty()) {
            auto step = std::move(pending_.front());
            pending_.pop_front();
            step();
        }
    }

private:
    int32_t nextId_ = 1;
    int32_t libraryId_ = 0;
    std::map<const ClassShape*, int32_t> described_;
    std::deque<std::function<void()>> pending_;
};

// Writes a list object; its items are written by `item` (id, value), reference records later,
// value records in place inside the array.
template <class T, class WriteItem>
void WriteList(Writer& w, int32_t id, const ClassShape& list, const std::vector<T>& items, WriteItem item) {
    w.Library();
    w.ClassHeader(list, id);
    const ClassShape& itemShape = *list.members[0].arrayOf;
    // The array's id is taken now because the list record refers to it before the array itself is
    // written.
    const int32_t arrayId = w.NewId();
    w.Reference(arrayId);
    w.I32(static_cast<int32_t>(items.size()));  // _size
    w.I32(static_cast<int32_t>(items.size()));  // _version: one change per item added
    // The step runs after this function has returned. It holds references to the writer and to the
    // items, so both must stay alive and the vector must not change until Drain is done; the id
    // and the item writer are copied.
    w.Later([&w, arrayId, &itemShape, &items, item] {
        // Five items give 8 slots and one item gives 4, while an empty list gives an array of
        // none. The item count stays in `_size`, which is how the reader tells items from spare
        // slots.
        const size_t slots = Capacity(items.size());
        w.ArrayHeader(arrayId, itemShape, slots);
        if (itemShape.valueType) {
            // Values cannot be null, so spare slots are filled with default values: 5 cells are
            // followed by 3 default ones. Each gets an id of its own, spare or not.
            for (size_t i = 0; i < slots; ++i) item(w, w.NewValueId(), i < items.size() ? items[i] : T{});
            return;
        }
        // The references must fill the array without a gap, so the items themselves are queued and
        // not written here. One ship in 4 slots gives one reference followed by a null run of 3.
        for (const T& value : items) {
            const int32_t itemId = w.NewId();
            w.Reference(itemId);
            w.Later([&w, itemId, &value, item] { item(w, itemId, value); });
        }
        w.Nulls(slots - items.size());
    });
}

// Draws its own negative id because a vector is written in place inside a ship. WriteCell is
// handed its id by WriteList instead.
void WriteVector3(Writer& w, const SerializedVector3& v) {
    w.ClassHeader(Shapes().vector3, w.NewValueId());
    w.F32(v.x);
    w.F32(v.y);
    w.F32(v.z);
}

void WriteCell(Writer& w, int32_t id, const SerializedCell& c) {
    w.ClassHeader(Shapes().cell, id);
    w.I32(c.x);
    w.I32(c.y);
}

void WriteShip(Writer& w, int32_t id, const SerializedShipData& ship) {
    w.ClassHeader(Shapes().ship, id);
    w.U8(kObjectString);
    // The string is written inside the ship's record but still takes an id from the common
    // counter, though nothing refers to it.
    w.I32(w.NewId());
    w.Text(ship.name);
    const int32_t listId = w.NewId();
    w.Reference(listId);
    // Queued rather than written here: the ship's record has to go on with the position and
    // rotation directly after the reference. The ship is held by reference until the step runs.
    w.Later([&w, listId, &ship] { WriteList(w, listId, Shapes().cellList, ship.listCell, WriteCell); });
    WriteVector3(w, ship.pos);
    WriteVector3(w, ship.rot);
}

void WritePiece(Writer& w, int32_t id, const SerializedPieceData& piece) {
    w.ClassHeader(Shapes().piece, id);
    w.I32(piece.id);
    w.I32(piece.step);
}

template <class T, class WriteItem>
Bytes WriteRoot(const ClassShape& list, const std::vector<T>& items, WriteItem item) {
    Writer w;
    // The root takes the first id, since the header needs it. For one ship the ids then run: root
    // 1, library 2, item array 3, ship 4, its name 5, its cell list 6, position -7, rotation -8,
    // cell array 9, and cells from -10 on.
    const int32_t rootId = w.NewId();
    w.U8(kHeader);
    w.I32(rootId);
    w.I32(-1);  // no header object
    w.I32(1);   // major version
    w.I32(0);   // minor version
    w.Later([&w, rootId, &list, &items, item] { WriteList(w, rootId, list, items, item); });
    // Runs the queued steps, which write everything between the header and the end marker. The end
    // marker must come after it.
    w.Drain();
    w.U8(kMessageEnd);
    return std::move(w.out);
}

bool Finite(const SerializedVector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// ---------------------------------------------------------------- reader

struct Value {
    enum class Kind : uint8_t { Int32, Single, String, Reference, Null, Inline };
    // The default matters: ReadArray adds empty slots by resizing the vector, and those new
    // entries must count as null.
    Kind kind = Kind::Null;
    int32_t i = 0;  // the number, the referenced id, or the index of an in-place value
    float f = 0;
    std::string text;
};

// One of the two pointers is set once the object has been read, telling a class object from an
// array. The values follow the member order of the shape, or the slot order of the array.
struct Object {
    const ClassShape* shape = nullptr;     // a class object
    const ClassShape* arrayOf = nullptr;  // an array object
    std::vector<Value> values;
    bool used = false;
};

// Parse must succeed before Root, Items, Take, InlineAt and AllUsed are used. After it nothing is
// added to the object stores, so the pointers those methods hand out stay valid for the life of
// the reader. The input bytes are viewed, not copied, and must outlive parsing.
class Reader {
public:
    Reader(std::span<const uint8_t> data, std::vector<const ClassShape*> accepted)
        : data_(data), accepted_(std::move(accepted)) {}

    std::string error;

    // Reads every record up to the end of the stream.
    bool Parse() {
        if (data_.empty()) return Fail("the stream is empty");
        if (data_.size() > kMaxStreamBytes) {
            return Fail("the stream has " + std::to_string(data_.size()) + " bytes, more than the " +
                        std::to_string(kMaxStreamBytes) + " accepted");
        }
        uint8_t kind = 0;
        int32_t headerId = 0, major = 0, minor = 0;
        if (!U8(kind)) return false;
        if (kind != kHeader) return Fail("the stream does not start with a header");
        // The header's fields are read in the order in which WriteRoot writes them. The root id is
        // kept and not looked up yet, because its object comes later in the stream.
        if (!I32(rootId_) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
        if (rootId_ <= 0 || headerId != -1 || major != 1 || minor != 0) return Fail("unsupported stream header");
        for (;;) {
            if (!U8(kind)) return false;
            switch (kind) {
                case kBinaryLibrary:
                    if (!ReadLibrary()) return false;
                    break;
                case kClassWithId:
                case kSystemClassWithMembersAndTypes:
                case kClassWithMembersAndTypes: {
                    int32_t id = 0;
                    Object obj;
                    if (!ReadClass(kind, nullptr, false, 0, id, obj)) return false;
                    // The id cannot be in the map already, since ReadClass has passed it through
                    // NewId. References are left as plain numbers here, because they may point
                    // forward to objects not read yet.
                    objects_.emplace(id, std::move(obj));
                    break;
                }
                case kBinaryArray:
                    if (!ReadArray()) return false;
                    break;
                case kMessageEnd:
                    // The end marker has to be the last byte. Running out of data without one is
                    // also a failure, as the read of the next kind byte then fails.
                    if (pos_ != data_.size()) return Fail("bytes follow the end of the stream");
                    return true;
                default:
                    return Fail("record type " + std::to_string(kind) + " is not accepted");
            }
        }
    }

    // The root object, which must be a list of `list`.
    Object* Root(const ClassShape& list) { return Take(rootId_, &list, nullptr); }

    // The items of a list object, in order: referenced objects or in-place values.
    std::optional<std::vector<const Object*>> Items(const Object& list) {
        const ClassShape* itemShape = list.shape->members[0].arrayOf;
        Object* array = Take(list.values[0].i, nullptr, itemShape);
        if (!array) return std::nullopt;
        const int32_t size = list.values[1].i;
        // The sign is tested first, because a negative count would turn into a huge number in the
        // cast. A count equal to the number of slots is fine: a full array has no spare ones.
        if (size < 0 || static_cast<size_t>(size) > array->values.size()) {
            Fail("a list count of " + std::to_string(size) + " does not fit its " +
                 std::to_string(array->values.size()) + " slots");
            return std::nullopt;
        }
        std::vector<const Object*> items;
        for (size_t i = 0; i < array->values.size(); ++i) {
            const Value& slot = array->values[i];
            const bool inList = i < static_cast<size_t>(size);
            // Value slots past the count hold filler, so they are skipped without a look at their
            // contents. For objects the same slots must be null, which the last branch checks.
            if (itemShape->valueType) {
                if (inList) items.push_back(&inlines_[static_cast<size_t>(slot.i)]);
            } else if (inList) {
                if (slot.kind != Value::Kind::Reference) {
                    Fail("a list item is empty");
                    return std::nullopt;
                }
                const Object* item = Take(slot.i, itemShape, nullptr);
                if (!item) return std::nullopt;
                items.push_back(item);
            } else if (slot.kind != Value::Kind::Null) {
                Fail("a slot past the list count is not empty");
                return std::nullopt;
            }
        }
        return items;
    }

    // Marks a referenced object as used; each may be used once, and must have the shape asked for.
    Object* Take(int32_t id, const ClassShape* shape, const ClassShape* arrayOf) {
        auto it = objects_.find(id);
        if (it == objects_.end()) {
            Fail("reference to a missing object " + std::to_string(id));
            return nullptr;
        }
        Object& obj = it->second;
        // Callers pass one of the two shapes and null for the other, so a class object cannot pass
        // for an array or the other way round. The comparison is by address within the shared
        // shapes.
        if (obj.shape != shape || obj.arrayOf != arrayOf) {
            Fail("object " + std::to_string(id) + " is not of the expected type");
            return nullptr;
        }
        if (obj.used) {
            Fail("object " + std::to_string(id) + " is referenced twice");
            return nullptr;
        }
        obj.used = true;
        return &obj;
    }

    const Object& InlineAt(const Value& v) const { return inlines_[static_cast<size_t>(v.i)]; }

    // Every object must belong to the graph exactly once.
    bool AllUsed() {
        for (const auto& [id, obj] : objects_) {
            if (!obj.used) return Fail("object " + std::to_string(id) + " is not part of the list");
        }
        return true;
    }

    bool Fail(const std::string& text) {
        // The first failure wins, so outer calls may add a more general message without hiding the
        // cause. The false result lets callers fail and return in one statement. Once parsing is
        // over, the offset given is the end of the stream.
        if (error.empty()) error = text + " (offset " + std::to_string(pos_) + ")";
        return false;
    }

private:
    std::span<const uint8_t> data_;
    std::vector<const ClassShape*> accepted_;
    size_t pos_ = 0;
    int32_t rootId_ = 0;
    int32_t libraryId_ = 0;
    // Ids seen so far, across the library, objects, arrays, strings and in-place values, so a
    // number cannot serve two purposes.
    std::set<int32_t> ids_;
    std::map<int32_t, const ClassShape*> described_;
    std::map<int32_t, Object> objects_;
    // In-place values live here and are found by index, because the vector may move its elements
    // while it grows during parsing.
    std::vector<Object> inlines_;

    bool Need(size_t n) {
        // Written as a subtraction because pos_ does not pass the end of the data, so the
        // difference cannot wrap. A sum of pos_ and a large n could.
        if (data_.size() - pos_ < n) return Fail("the stream ends too early");
        return true;
    }
    bool U8(uint8_t& v) {
        if (!Need(1)) return false;
        v = data_[pos_++];
        return true;
    }
    bool I32(int32_t& v) {
        if (!Need(4)) return false;
        uint32_t u = 0;
        for (int k = 0; k < 4; ++k) u |= static_cast<uint32_t>(data_[pos_ + static_cast<size_t>(k)]) << (8 * k);
        pos_ += 4;
        v = static_cast<int32_t>(u);
        return true;
    }
    bool F32(float& v) {
        int32_t bits = 0;
        if (!I32(bits)) return false;
        std::memcpy(&v, &bits, 4);
        if (!std::isfinite(v)) return Fail("a number is not finite");
        return true;
    }
    bool Text(std::string& s, size_t maxBytes) {
        uint32_t n = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = 0;
            if (!U8(b)) return false;
            // Four groups cover 28 bits, so the fifth byte may add three more at most. That keeps
            // the length below 2^31 and also refuses a sixth byte.
            if (shift == 28 && b > 0x07) return Fail("a string length is malformed");
            n |= static_cast<uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
            if (shift == 28) return Fail("a string length is malformed");
        }
        // The limit and the remaining data are both checked before the string is filled, so a
        // false length cannot cause a large allocation.
        if (n > maxBytes) return Fail("a string of " + std::to_string(n) + " bytes is too long");
        if (!Need(n)) return false;
        s.assign(reinterpret_cast<const char*>(data_.data() + pos_), n);
        pos_ += n;
        if (!utf::IsValidUtf8(s)) return Fail("a string is not valid UTF-8");
        return true;
    }
    bool Expect(bool ok, const std::string& text) { return ok || Fail(text); }

    bool NewId(int32_t id) {
        if (id == 0 || !ids_.insert(id).second) return Fail("object id " + std::to_string(id) + " is used twice");
        return true;
    }

    bool ReadLibrary() {
        int32_t id = 0;
        std::string name;
        // One library is accepted per stream, and its id is stored after its name has matched.
        // Until then Library refuses whatever id a class or array gives.
        if (libraryId_ != 0) return Fail("a second library");
        if (!I32(id) || !Text(name, kMaxNameBytes)) return false;
        if (id <= 0 || !NewId(id)) return Fail("bad library id");
        if (name != kLibrary) return Fail("library '" + name + "' is not accepted");
        libraryId_ = id;
        return true;
    }

    bool Library(int32_t id) { return Expect(libraryId_ != 0 && id == libraryId_, "unknown library id"); }

    // A class description, checked member by member against the one shape of that name.
    bool ReadClassInfo(uint8_t kind, const ClassShape*& shape) {
        std::string name;
        int32_t count = 0;
        if (!Text(name, kMaxNameBytes) || !I32(count)) return false;
        shape = nullptr;
        // Just the shapes handed to the constructor are candidates, so a piece list is refused by
        // a reader made for ships even though its shape exists.
        for (const ClassShape* s : accepted_) {
            if (s->name == name) shape = s;
        }
        if (!shape) return Fail("type '" + name + "' is not accepted");
        const bool system = kind == kSystemClassWithMembersAndTypes;
        if (system != shape->system || count < 0 || static_cast<size_t>(count) != shape->members.size()) {
            return Fail("type '" + name + "' has another shape");
        }
        for (const auto& m : shape->members) {
            std::string memberName;
            if (!Text(memberName, kMaxNameBytes)) return false;
            if (memberName != m.name) return Fail("type '" + name + "' has another member '" + memberName + "'");
        }
        for (const auto& m : shape->members) {
            uint8_t type = 0;
            if (!U8(type)) return false;
            if (type != static_cast<uint8_t>(m.type)) return Fail("member '" + m.name + "' has another type");
        }
        for (const auto& m : shape->members) {
            // A string member has no extra type information, so it passes through this loop
            // without reading a byte.
            if (m.type == BinType::Primitive) {
                uint8_t prim = 0;
                if (!U8(prim)) return false;
                if (prim != static_cast<uint8_t>(m.prim)) return Fail("member '" + m.name + "' has another type");
            } else if (m.type == BinType::SystemClass || m.type == BinType::Class) {
                std::string typeName;
                if (!Text(typeName, kMaxNameBytes)) return false;
                if (typeName != m.typeName) return Fail("member '" + m.name + "' has another type");
                if (m.type == BinType::Class) {
                    int32_t lib = 0;
                    if (!I32(lib) || !Library(lib)) return false;
                }
            }
        }
        if (!system) {
            int32_t lib = 0;
            if (!I32(lib) || !Library(lib)) return false;
        }
        return true;
    }

    // A class record whose kind byte has been read. `expected` is the shape the context demands
    // (none at the top level); in-place values carry negative ids, objects positive ones.
    bool ReadClass(uint8_t kind, const ClassShape* expected, bool inPlace, int depth, int32_t& id, Object& obj) {
        // Only value shapes nest, and they hold numbers only, so one level is all there is.
        if (depth > 1) return Fail("values nest too deeply");
        const ClassShape* shape = nullptr;
        if (!I32(id)) return false;
        if (kind == kClassWithId) {
            int32_t describedBy = 0;
            if (!I32(describedBy)) return false;
            // The lookup finds objects that carried a full description. One that used the short
            // form itself is not in the map, so descriptions cannot be chained.
            auto it = described_.find(describedBy);
            if (it == described_.end()) return Fail("class record points at an unknown description");
            shape = it->second;
        } else if (kind == kSystemClassWithMembersAndTypes || kind == kClassWithMembersAndTypes) {
            if (!ReadClassInfo(kind, shape)) return false;
        } else {
            return Fail("record type " + std::to_string(kind) + " where a class record belongs");
        }
        // The id's sign and the shape must both agree with the context. A cell as a top-level
        // record fails even with a positive id, a ship inside a value slot fails too, and id 0
        // fails either way.
        if (inPlace ? (id >= 0 || !shape->valueType) : (id <= 0 || shape->valueType)) {
            return Fail("type '" + shape->name + "' appears where it does not belong");
        }
        if (expected && shape != expected) return Fail("type '" + shape->name + "' appears where it does not belong");
        if (!NewId(id)) return false;
        // Stored under the object's own id, which may be negative: a ship's rotation normally
        // points at the id of its position.
        if (kind != kClassWithId) described_[id] = shape;
        obj.shape = shape;
        for (const auto& m : shape->members) {
            Value v;
            if (m.type == BinType::Primitive && m.prim == Prim::Int32) {
                v.kind = Value::Kind::Int32;
                if (!I32(v.i)) return false;
            } else if (m.type == BinType::Primitive) {
                v.kind = Value::Kind::Single;
                if (!F32(v.f)) return false;
            } else if (m.type == BinType::String) {
                uint8_t k = 0;
                int32_t sid = 0;
                if (!U8(k)) return false;
                if (k != kObjectString) return Fail("member '" + m.name + "' is not a string");
                // String ids are checked for reuse but not stored as objects, so a reference to a
                // string ends in Take as a missing object.
                if (!I32(sid) || !Expect(sid > 0, "bad string id") || !NewId(sid)) return false;
                v.kind = Value::Kind::String;
                if (!Text(v.text, kMaxTextBytes)) return false;
            } else if (m.inlineClass) {
                uint8_t k = 0;
                int32_t valueId = 0;
                Object value;
                // The nested record must have exactly the member's shape and a negative id. Its
                // own members are read before this object goes on with the next one.
                if (!U8(k) || !ReadClass(k, m.inlineClass, true, depth + 1, valueId, value)) return false;
                v.kind = Value::Kind::Inline;
                v.i = static_cast<int32_t>(inlines_.size());
                inlines_.push_back(std::move(value));
            } else {
                uint8_t k = 0;
                if (!U8(k)) return false;
                if (k != kMemberReference) return Fail("member '" + m.name + "' is not a reference");
                v.kind = Value::Kind::Reference;
                if (!I32(v.i)) return false;
            }
            obj.values.push_back(std::move(v));
        }
        return true;
    }

    bool ReadArray() {
        int32_t id = 0, rank = 0, length = 0, lib = 0;
        uint8_t arrayType = 0, itemType = 0;
        std::string itemName;
        if (!I32(id) || !U8(arrayType) || !I32(rank)) return false;
        if (id <= 0 || !NewId(id)) return Fail("bad array id");
        if (arrayType != kArraySingle || rank != 1) return Fail("only one-dimensional arrays are accepted");
        if (!I32(length)) return false;
        if (length < 0 || static_cast<size_t>(length) > kMaxListItems) {
            return Fail("an array of " + std::to_string(length) + " slots is not accepted");
        }
        if (!U8(itemType)) return false;
        if (itemType != static_cast<uint8_t>(BinType::Class)) return Fail("array items of another kind");
        if (!Text(itemName, kMaxNameBytes) || !I32(lib) || !Library(lib)) return false;
        Object array;
        for (const ClassShape* s : accepted_) {
            // An array is accepted if its items are those of an accepted list. Testing `system`
            // first matters, as it is the list shapes whose first member has arrayOf set.
            if (s->system && s->members[0].arrayOf->name == itemName) array.arrayOf = s->members[0].arrayOf;
        }
        if (!array.arrayOf) return Fail("array of '" + itemName + "' is not accepted");
        const auto slots = static_cast<size_t>(length);
        // The loop counts filled slots, not records, because one null record can fill many slots.
        while (array.values.size() < slots) {
            uint8_t k = 0;
            if (!U8(k)) return false;
            Value v;
            if (array.arrayOf->valueType) {
                int32_t valueId = 0;
                Object value;
                // Starting at depth 1 treats the item as already nested, so a value inside it
                // would be refused.
                if (!ReadClass(k, array.arrayOf, true, 1, valueId, value)) return false;
                v.kind = Value::Kind::Inline;
                v.i = static_cast<int32_t>(inlines_.size());
                inlines_.push_back(std::move(value));
                array.values.push_back(std::move(v));
                continue;
            }
            size_t nulls = 0;
            if (k == kMemberReference) {
                v.kind = Value::Kind::Reference;
                if (!I32(v.i)) return false;
                array.values.push_back(std::move(v));
                continue;
            }
            if (k == kObjectNull) {
                nulls = 1;
            } else if (k == kObjectNullMultiple256) {
                uint8_t n = 0;
                if (!U8(n)) return false;
                nulls = n;
            } else if (k == kObjectNullMultiple) {
                int32_t n = 0;
                if (!I32(n)) return false;
                nulls = n > 0 ? static_cast<size_t>(n) : 0;
            } else {
                return Fail("record type " + std::to_string(k) + " inside an array");
            }
            // A count of zero or less arrives here as 0 and is refused. The upper check comes
            // before the resize: with 4 slots and one reference read, a run of 3 fits and a run of
            // 4 does not.
            if (nulls == 0 || nulls > slots - array.values.size()) return Fail("a run of empty slots does not fit");
            array.values.resize(array.values.size() + nulls);
        }
        objects_.emplace(id, std::move(array));
        return true;
    }

};

}  // namespace

std::optional<Bytes> Write(const std::vector<SerializedShipData>& ships, std::string& error) {
    const auto fail = [&](std::string text) -> std::optional<Bytes> {
        error = std::move(text);
        return std::nullopt;
    };
    if (ships.size() > kMaxListItems) return fail("too many ships");
    // These checks match what the reader enforces on text length, encoding and finite numbers.
    // They run before the first byte is written, so the write steps need no error path.
    for (const auto& ship : ships) {
        if (ship.name.size() > kMaxTextBytes) return fail("a ship name is too long");
        if (!utf::IsValidUtf8(ship.name)) return fail("a ship name is not valid UTF-8");
        if (ship.listCell.size() > kMaxListItems) return fail("a ship has too many cells");
        if (!Finite(ship.pos) || !Finite(ship.rot)) return fail("a ship's position or rotation is not finite");
    }
    Bytes out = WriteRoot(Shapes().shipList, ships, WriteShip);
    // The total depends on names, cell counts and spare slots, so it is measured on the finished
    // stream. The limit is the one Parse applies to its input.
    if (out.size() > kMaxStreamBytes) return fail("the fleet is too large to send");
    return out;
}

std::optional<Bytes> Write(const std::vector<SerializedPieceData>& pieces, std::string& error) {
    if (pieces.size() > kMaxListItems) {
        error = "too many pieces";
        return std::nullopt;
    }
    return WriteRoot(Shapes().pieceList, pieces, WritePiece);
}

std::optional<std::vector<SerializedShipData>> ReadShipList(std::span<const uint8_t> data, std::string& error) {
    const Schema& s = Shapes();
    // The set of shapes given here is the full list of classes this stream may contain, the nested
    // ones included.
    Reader r(data, {&s.shipList, &s.ship, &s.cellList, &s.cell, &s.vector3});
    std::vector<SerializedShipData> ships;
    const auto read = [&]() -> bool {
        if (!r.Parse()) return false;
        const Object* root = r.Root(s.shipList);
        if (!root) return false;
        auto items = r.Items(*root);
        if (!items) return false;
        for (const Object* item : *items) {
            SerializedShipData ship;
            ship.name = item->values[0].text;
            // Marks the cell list as used, so two ships sharing one list are refused, as is a ship
            // pointing at something that is not a cell list.
            const Object* cellList = r.Take(item->values[1].i, &s.cellList, nullptr);
            if (!cellList) return false;
            auto cells = r.Items(*cellList);
            if (!cells) return false;
            for (const Object* cell : *cells) ship.listCell.push_back({cell->values[0].i, cell->values[1].i});
            const auto vec = [&](const Value& v) {
                const Object& o = r.InlineAt(v);
                return SerializedVector3{o.values[0].f, o.values[1].f, o.values[2].f};
            };
            ship.pos = vec(item->values[2]);
            ship.rot = vec(item->values[3]);
            ships.push_back(std::move(ship));
        }
        // Makes sense only after the walk: by now the root, the arrays, the ships and their cell
        // lists are marked, and an object still unmarked was not reachable from the root.
        return r.AllUsed();
    };
    if (!read()) {
        error = r.error;
        return std::nullopt;
    }
    return ships;
}

std::optional<std::vector<SerializedPieceData>> ReadPieceList(std::span<const uint8_t> data, std::string& error) {
    const Schema& s = Shapes();
    Reader r(data, {&s.pieceList, &s.piece});
    std::vector<SerializedPieceData> pieces;
    const auto read = [&]() -> bool {
        if (!r.Parse()) return false;
        const Object* root = r.Root(s.pieceList);
        if (!root) return false;
        auto items = r.Items(*root);
        if (!items) return false;
        // Position 0 is the id and 1 the step, as laid out in the schema.
        for (const Object* item : *items) pieces.push_back({item->values[0].i, item->values[1].i});
        return r.AllUsed();
    };
    if (!read()) {
        error = r.error;
        return std::nullopt;
    }
    return pieces;
}

}  // namespace Orvex::binaryformat

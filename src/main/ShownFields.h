#pragma once
// What the show put into the character fields, as the store reads the
// controls. A field whose control still holds it was not edited, and the
// store leaves its node in the element as it is.

#include <QVariant>
#include <array>
#include <bitset>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class IXMLSpecific_characterType;

// The fields that the store writes into the character element, in the order
// the show fills them.
enum class CharacterField {
    Id,
    NoRandom,
    TeamDefault,
    Name,
    Bio,
    Icon,
    Class,
    Community,
    Visual,
    Voice,
    CrouchType,
    Panic,
    Rank,
    Reputation,
    MoneyMin,
    MoneyMax,
    MoneyInfinite,
    Terrain,
    StartDialogs,
    Supplies,
};
constexpr std::size_t CharacterFieldCount = std::size_t(CharacterField::Supplies) + 1;

class ShownFields {
public:
    using Character = std::shared_ptr<IXMLSpecific_characterType>;

    // The character was just added to the document: each of its fields counts
    // as edited, whatever the show puts there, until a store has written it.
    // The fields now stand for it.
    void Add(const Character &character);
    // The fields are about to show character; nothing is known of them yet.
    void Begin(const Character &character);
    // The show filled the field from the element.
    void Shown(const Character &character, CharacterField field, const QVariant &value);
    // The show stopped before it filled the field, and emptied it instead.
    void Emptied(const Character &character, CharacterField field, const QVariant &value);
    // The store wrote the field's value into the element.
    void Stored(const Character &character, CharacterField field, const QVariant &value);

    // The show or the store has recorded the field of character.
    bool Known(const Character &character, CharacterField field) const;
    // False only when character is the one shown, the field holds the value
    // recorded for it, and that value stands for what the element holds.
    bool Edited(const Character &character, CharacterField field, const QVariant &value) const;
    // True when the show emptied the field without reading it and the field
    // still holds the empty value: it tells nothing of the element.
    bool Unread(const Character &character, CharacterField field, const QVariant &value) const;

private:
    struct Recorded {
        QVariant Value;
        bool Read = true;
    };
    struct AddedCharacter {
        std::weak_ptr<IXMLSpecific_characterType> Character;
        std::bitset<CharacterFieldCount> Unwritten;
    };

    const Recorded *recorded(const Character &character, CharacterField field) const;
    void record(const Character &character, CharacterField field, const QVariant &value, bool read);
    bool unwritten(const Character &character, CharacterField field) const;

    std::weak_ptr<IXMLSpecific_characterType> m_character;
    std::array<std::optional<Recorded>, CharacterFieldCount> m_values;
    // Added characters with fields that no store has written yet.
    std::vector<AddedCharacter> m_added;
};

#pragma once
// What the show put into the character fields, as the store reads the
// controls. A field whose control still holds it was not edited, and the
// store leaves its node in the element as it is.

#include <QVariant>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>

class IXMLSpecific_characterType;

// The fields that the store writes into the character element.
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

    // The fields are about to show character; nothing is known of them yet.
    void Begin(const Character &character);
    // The field holds value, and the element of character what it stands for:
    // after the show filled the field, and after the store wrote it.
    void Record(const Character &character, CharacterField field, const QVariant &value);
    // False only when character is the one shown and the field holds the
    // value recorded for it.
    bool Edited(const Character &character, CharacterField field, const QVariant &value) const;

private:
    std::weak_ptr<IXMLSpecific_characterType> m_character;
    std::array<std::optional<QVariant>, CharacterFieldCount> m_values;
};

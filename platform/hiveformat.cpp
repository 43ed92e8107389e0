// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/hiveformat.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace varen::platform {

namespace {

// The first logical line of every text formatHive writes, and the line parseHive requires after
// trimming.
const QByteArray header = "REGEDIT4";

// A path's map key is normalized, then lower-cased, so "Software\Foo\" and "software\foo" find the
// same entry.
QString lookupKey(const QString& keyPath) { return Hive::normalizedPath(keyPath).toLower(); }

// Cuts the last level off: "a\b\c" gives "a\b", and "a" gives "", which ends the climb in
// createKey.
QString parentOf(const QString& normalized)
{
    const auto cut = normalized.lastIndexOf(u'\\');
    return cut < 0 ? QString() : normalized.left(cut);
}

// Only REG_SZ data with no byte below 0x20 is written between quotes. A terminating NUL, a tab or
// a line break sends the value to hex(1): instead, so its exact bytes read back.
bool quotable(const RegistryValue& value)
{
    if (value.type != RegSz)
        return false;
    for (const char c : value.data)
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
    return true;
}

// Only the quote and the backslash are escaped: a"b becomes "a\"b". readQuoted undoes this by
// taking whatever follows a backslash as it is.
QByteArray quoted(const QByteArray& raw)
{
    QByteArray out = "\"";
    for (const char c : raw) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

QByteArray formatData(const RegistryValue& value)
{
    if (quotable(value))
        return quoted(value.data);
    // The four bytes are little-endian. For example, 78 56 34 12 gives 0x12345678, written
    // dword:12345678 and padded to eight digits. Any other length falls through to hex(4):.
    if (value.type == RegDword && value.data.size() == 4) {
        quint32 number = 0;
        for (int i = 3; i >= 0; --i)
            number = (number << 8) | static_cast<unsigned char>(value.data[i]);
        return "dword:" + QByteArray::number(number, 16).rightJustified(8, '0');
    }
    // Bytes become comma-separated hex pairs. For example, a REG_MULTI_SZ holding 41 00 is written
    // hex(7):41,00. Only REG_BINARY uses the short hex: prefix.
    QByteArray out = value.type == RegBinary ? QByteArray("hex:") : "hex(" + QByteArray::number(value.type, 16) + "):";
    out += value.data.toHex(',');
    return out;
}

// Reads a quoted text starting at text[pos] == '"'; pos ends after the closing quote.
std::optional<QByteArray> readQuoted(const QByteArray& text, qsizetype& pos)
{
    // pos starts on the opening quote and is moved past it. A backslash as the last character, or
    // no closing quote, gives nullopt.
    QByteArray out;
    for (++pos; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '\\') {
            if (++pos >= text.size())
                return std::nullopt;
            out += text[pos];
        } else if (c == '"') {
            ++pos;
            return out;
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> readHexBytes(const QByteArray& list)
{
    QByteArray out;
    for (const QByteArray& part : list.split(',')) {
        const QByteArray item = part.trimmed();
        // An empty list, as in "hex:", splits into one empty part and gives no bytes. An empty
        // part inside a non-empty list, as in "41,,42" or "41,", fails below.
        if (item.isEmpty() && list.trimmed().isEmpty())
            break;
        bool ok = false;
        const uint byte = item.toUInt(&ok, 16);
        // Each item may have at most two digits, so "100" and "041" are refused rather than cut to
        // one byte.
        if (!ok || item.size() > 2 || byte > 0xff)
            return std::nullopt;
        out += static_cast<char>(byte);
    }
    return out;
}

std::optional<RegistryValue> parseData(const QByteArray& data)
{
    if (data.startsWith('"')) {
        qsizetype pos = 0;
        auto text = readQuoted(data, pos);
        // Nothing may follow the closing quote.
        if (!text || pos != data.size())
            return std::nullopt;
        return RegistryValue{RegSz, *text};
    }
    if (data.startsWith("dword:")) {
        const QByteArray digits = data.mid(6);
        bool ok = false;
        const quint32 number = digits.toUInt(&ok, 16);
        // Exactly eight digits are required, and they are stored back as the little-endian bytes
        // formatData reads: dword:00000001 gives 01 00 00 00.
        if (!ok || digits.size() != 8)
            return std::nullopt;
        QByteArray raw(4, '\0');
        for (int i = 0; i < 4; ++i)
            raw[i] = static_cast<char>((number >> (8 * i)) & 0xff);
        return RegistryValue{RegDword, raw};
    }
    quint32 type = RegBinary;
    qsizetype listStart = 0;
    if (data.startsWith("hex:")) {
        listStart = 4;
    } else if (data.startsWith("hex(")) {
        const auto close = data.indexOf("):");
        bool ok = false;
        // close > 4 needs at least one digit between "hex(" and "):". For example, "hex(7):41"
        // gives type 7 with the list starting at 7, while "hex():" or a missing "):" leaves ok
        // false.
        type = close > 4 ? data.mid(4, close - 4).toUInt(&ok, 16) : 0;
        if (!ok)
            return std::nullopt;
        listStart = close + 2;
    } else {
        return std::nullopt;
    }
    auto bytes = readHexBytes(data.mid(listStart));
    if (!bytes)
        return std::nullopt;
    return RegistryValue{type, *bytes};
}

// Joins lines that end in a backslash outside quotes (regedit's continuation of long hex lists).
QList<QByteArray> logicalLines(const QByteArray& text)
{
    QList<QByteArray> lines;
    QByteArray pending;
    bool continued = false;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (continued)
            pending += line.trimmed(); // appended in place: a long list of continuation lines stays linear
        else
            pending = std::move(line);
        // Only a comma followed by a backslash continues the line. Chopping just the backslash
        // keeps the comma, so "41,42,\" followed by "  43" joins as "41,42,43".
        continued = pending.endsWith(",\\");
        if (continued)
            pending.chop(1);
        else
            lines << std::exchange(pending, {});
    }
    // A text that ends inside a continuation still keeps its last joined line.
    if (continued)
        lines << pending;
    return lines;
}

QString valueLookup(const QString& name) { return name.toCaseFolded(); }

} // namespace

// Empty parts are dropped: "\a\\b\" gives "a\b", and a path of only backslashes gives "", the root
// key.
QString Hive::normalizedPath(const QString& keyPath) { return keyPath.split(u'\\', Qt::SkipEmptyParts).join(u'\\'); }

bool Hive::hasKey(const QString& keyPath) const { return keys_.count(lookupKey(keyPath)) > 0; }

bool Hive::hasSubkeys(const QString& keyPath) const
{
    const QString self = lookupKey(keyPath);
    if (self.isEmpty())
        return std::any_of(keys_.begin(), keys_.end(), [](const auto& entry) { return !entry.first.isEmpty(); });
    const QString prefix = self + u'\\';
    // Every key below self starts with "self\" and so sorts at or right after that prefix in the
    // ordered map. The first entry there decides.
    const auto next = keys_.lower_bound(prefix);
    return next != keys_.end() && next->first.startsWith(prefix);
}

void Hive::createKey(const QString& keyPath)
{
    // Every level down from the root exists once its deepest key does; the root key itself
    // is only listed when it was addressed directly.
    QString level = normalizedPath(keyPath);
    do {
        // The first spelling is kept as the path. "A\B" adds "a\b" and then "a", and stops before
        // the root. An empty path runs the loop once and adds the root.
        auto [it, added] = keys_.try_emplace(level.toLower());
        if (added)
            it->second.path = level;
        level = parentOf(level);
    } while (!level.isEmpty());
}

// Only the entry of that exact path is erased; keys below it stay in the map.
bool Hive::removeKey(const QString& keyPath) { return keys_.erase(lookupKey(keyPath)) > 0; }

HiveKey* Hive::find(const QString& keyPath)
{
    const auto it = keys_.find(lookupKey(keyPath));
    return it == keys_.end() ? nullptr : &it->second;
}

HiveKey& Hive::keyAt(const QString& keyPath)
{
    createKey(keyPath);
    return *find(keyPath);
}

const RegistryValue* Hive::value(const QString& keyPath, const QString& name) const
{
    const auto it = keys_.find(lookupKey(keyPath));
    if (it == keys_.end())
        return nullptr;
    const auto position = it->second.positions.constFind(valueLookup(name));
    return position == it->second.positions.cend() ? nullptr : &it->second.values[*position].second;
}

void Hive::setValueIn(HiveKey& key, const QString& name, RegistryValue value)
{
    const QString lookup = valueLookup(name);
    // An existing name is replaced in place, keeping its position and its first spelling. A new
    // name is appended, with its index equal to the old size.
    if (const auto found = key.positions.constFind(lookup); found != key.positions.cend()) {
        key.values[*found].second = std::move(value);
        return;
    }
    key.positions.insert(lookup, key.values.size());
    key.values.emplace_back(name, std::move(value));
}

void Hive::setValue(const QString& keyPath, const QString& name, RegistryValue value)
{
    setValueIn(keyAt(keyPath), name, std::move(value));
}

bool Hive::removeValue(const QString& keyPath, const QString& name)
{
    HiveKey* key = find(keyPath);
    if (!key)
        return false;
    const auto found = key->positions.constFind(valueLookup(name));
    if (found == key->positions.cend())
        return false;
    const std::size_t removed = *found;
    key->positions.erase(found);
    key->values.erase(key->values.begin() + qsizetype(removed));
    // Erasing shifts later values down by one, so their indexes drop too. For example, with a, b,
    // c at 0, 1, 2, removing b leaves c at 1.
    for (auto& position : key->positions)
        if (position > removed)
            --position;
    return true;
}

QByteArray formatHive(const Hive& hive, const QString& rootName)
{
    QByteArray out = header + "\r\n";
    // Keys come in lower-case path order, so "a" is written before "a\b".
    for (const auto& [lookup, key] : hive.keys()) {
        out += "\r\n[" + rootName.toLatin1();
        if (!key.path.isEmpty())
            out += '\\' + key.path.toLatin1();
        out += "]\r\n";
        for (const auto& [name, value] : key.values) {
            out += name.isEmpty() ? QByteArray("@") : quoted(name.toLatin1());
            out += '=' + formatData(value) + "\r\n";
        }
    }
    return out;
}

std::optional<Hive> parseHive(const QByteArray& text, const QString& rootName)
{
    const QList<QByteArray> lines = logicalLines(text);
    if (lines.isEmpty() || lines.first().trimmed() != header)
        return std::nullopt;

    Hive hive;
    std::optional<QString> currentKey;
    HiveKey* current = nullptr; // the key of currentKey, once it holds a value
    const QString rootPrefix = rootName + u'\\';
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[')) {
            if (!line.endsWith(']'))
                return std::nullopt;
            const QString name = QString::fromLatin1(line.mid(1, line.size() - 2));
            // The header must name the root itself, case ignored, or a key under "root\". Any
            // other root refuses the whole text. Non-root keys are made at once, so keys without
            // values survive a round trip.
            if (name.compare(rootName, Qt::CaseInsensitive) == 0)
                currentKey = QString();
            else if (name.startsWith(rootPrefix, Qt::CaseInsensitive))
                currentKey = Hive::normalizedPath(name.mid(rootPrefix.size()));
            else
                return std::nullopt;
            // The root key itself is only listed once it holds a value.
            current = currentKey->isEmpty() ? nullptr : &hive.keyAt(*currentKey);
            continue;
        }
        // A value line before any key header is refused.
        if (!currentKey)
            return std::nullopt;
        QString valueName;
        qsizetype pos = 0;
        if (line.startsWith('@')) {
            pos = 1;
        } else if (line.startsWith('"')) {
            auto name = readQuoted(line, pos);
            if (!name)
                return std::nullopt;
            valueName = QString::fromLatin1(*name);
        } else {
            return std::nullopt;
        }
        // The = must follow the name directly, so "a" = "b" is refused. Spaces after the = are
        // trimmed.
        if (pos >= line.size() || line[pos] != '=')
            return std::nullopt;
        auto value = parseData(line.mid(pos + 1).trimmed());
        if (!value)
            return std::nullopt;
        // The root key is made only here, by its first value.
        if (!current)
            current = &hive.keyAt(*currentKey);
        // Pointers into a std::map stay valid while other keys are inserted, so current serves
        // every value line without a lookup. A repeated name replaces the earlier value.
        Hive::setValueIn(*current, valueName, std::move(*value));
    }
    return hive;
}

} // namespace varen::platform

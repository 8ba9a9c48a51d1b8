// The reference serialiser's side of the configuration peer check: the 14 row classes and
// ConfigData with the same names and fields as the game's, read and written by the standard
// BinaryFormatter. Compiled as Assembly-CSharp, the library name the game's data files carry.
//
//   mono Assembly-CSharp.exe dump <file.bin> <dump.txt>    reads the file, writes its dump
//   mono Assembly-CSharp.exe write <dump.txt> <file.bin>   builds a ConfigData from a dump, writes it
//   mono Assembly-CSharp.exe bench <file.bin> <rounds>     prints the mean time of one read and
//                                                          of one write of what was read
//
// The dump is the one config_dump (ConfigDump.cpp) writes: one line per field.
using System;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using System.Text.RegularExpressions;

[Serializable] public class Table_Soldier {
    public int id; public int name; public int soldierType; public int quality; public int unlockType;
    public int[] unlockNum; public float[] atk; public float[] atkSpd; public int atkDistance;
    public float atkRange; public int chipId; public int[] lvlupChip; public int[] lvlupGold; public int desc;
}
[Serializable] public class Table_Perk { public int id; public int name; public int perkType; public float[] perkNum; public int desc; }
[Serializable] public class Table_Perkup { public int level; public int needGold; }
[Serializable] public class Table_Monster { public int id; public int name; public int[] atk; public int[] hp; public float[] speed; public float[] param; }
[Serializable] public class Table_LevelRevise { public int id; public float[] hpRevise; public int[] creepNum; public int[] interType; }
[Serializable] public class Table_Chapter { public int id; public float goldFac; public int chaPrice; public int buffPrice; public int silverChestCash; public int goldChestCash; }
[Serializable] public class Table_Item { public int id; public int itemName; public int itemType; }
[Serializable] public class Table_Shop {
    public int id; public int name; public int saleWz; public int type; public int[] parameter; public float number;
    public int moneyType; public int moneyParameter; public float price; public int saleWay; public int saleParameter;
    public int factorType; public int factorNum;
}
[Serializable] public class Table_Function_open { public int id; public int functionName; public int functionId; public int openType; public int termNum; public int info; }
[Serializable] public class Table_Language { public int id; public string simpChinese; public string english; }
[Serializable] public class Table_Star {
    public int id; public int[] map1; public int[] map2; public int[] map3; public int[] map4; public int[] map5;
    public int[] mstGroup; public int[] shieldNum; public int[] bombNum; public int[] runNum; public int[] bigNum;
    public int shieldPerGroup; public int bombPerGroup; public int runPerGroup; public int bigPerGroup;
}
[Serializable] public class Table_Buff { public int id; public int name; public int buffType; public float buffNum; public int buffQua; public float priceNum; }
[Serializable] public class Table_Constvar {
    public int maxChestNum; public int silverChestCD; public int goldChestCD; public int[] silverChestCardAtt;
    public int[] goldChestCardAtt; public float baseMove; public int bombDis; public float bombRange;
    public int bossBombDis; public float bossBomdRange;
}
[Serializable] public class Table_Loot_Item { public int id; public int[] itemType; public int[] itemNum; public int[] itemWeight; public int[] minNum; public int[] maxNum; }

[Serializable] public class ConfigData {
    public Table_Soldier[] Table_Soldier; public Table_Perk[] Table_Perk; public Table_Perkup[] Table_Perkup;
    public Table_Monster[] Table_Monster; public Table_LevelRevise[] Table_LevelRevise; public Table_Chapter[] Table_Chapter;
    public Table_Item[] Table_Item; public Table_Shop[] Table_Shop; public Table_Function_open[] Table_Function_open;
    public Table_Language[] Table_Language; public Table_Star[] Table_Star; public Table_Buff[] Table_Buff;
    public Table_Constvar[] Table_Constvar; public Table_Loot_Item[] Table_Loot_Item;
}

public static class ConfigPeer {
    static readonly CultureInfo Invariant = CultureInfo.InvariantCulture;

    // Fields in declaration order.
    static FieldInfo[] Fields(Type type) {
        return type.GetFields(BindingFlags.Public | BindingFlags.Instance).OrderBy(f => f.MetadataToken).ToArray();
    }

    static string Bits(float value) {
        return "0x" + BitConverter.ToUInt32(BitConverter.GetBytes(value), 0).ToString("x8", Invariant);
    }

    static string Quote(string text) {
        var sb = new StringBuilder("\"");
        foreach (char c in text) {
            switch (c) {
                case '\\': sb.Append("\\\\"); break;
                case '"': sb.Append("\\\""); break;
                case '\n': sb.Append("\\n"); break;
                case '\r': sb.Append("\\r"); break;
                case '\t': sb.Append("\\t"); break;
                default:
                    if (c < 0x20) sb.Append("\\u").Append(((int)c).ToString("x4", Invariant));
                    else sb.Append(c);
                    break;
            }
        }
        return sb.Append('"').ToString();
    }

    static string Value(object value) {
        if (value == null) return "null";
        if (value is int) return ((int)value).ToString(Invariant);
        if (value is float) return Bits((float)value);
        if (value is string) return Quote((string)value);
        if (value is int[]) return "[" + string.Join(" ", ((int[])value).Select(v => v.ToString(Invariant))) + "]";
        if (value is float[]) return "[" + string.Join(" ", ((float[])value).Select(Bits)) + "]";
        throw new InvalidDataException("no dump for " + value.GetType());
    }

    static string Dump(ConfigData data) {
        var sb = new StringBuilder();
        foreach (FieldInfo table in Fields(typeof(ConfigData))) {
            var rows = (Array)table.GetValue(data);
            sb.Append(table.Name).Append(".Length = ").Append(rows == null ? "null" : rows.Length.ToString(Invariant)).Append('\n');
            if (rows == null) continue;
            for (int r = 0; r < rows.Length; ++r) {
                object row = rows.GetValue(r);
                string prefix = table.Name + "[" + r.ToString(Invariant) + "]";
                if (row == null) { sb.Append(prefix).Append(" = null\n"); continue; }
                foreach (FieldInfo field in Fields(row.GetType())) {
                    sb.Append(prefix).Append('.').Append(field.Name).Append(" = ").Append(Value(field.GetValue(row))).Append('\n');
                }
            }
        }
        return sb.ToString();
    }

    static float ParseFloat(string bits) {
        uint value = uint.Parse(bits.Substring(2), NumberStyles.HexNumber, Invariant);
        return BitConverter.ToSingle(BitConverter.GetBytes(value), 0);
    }

    static string Unquote(string text) {
        var sb = new StringBuilder();
        for (int i = 1; i < text.Length - 1; ++i) {
            char c = text[i];
            if (c != '\\') { sb.Append(c); continue; }
            char next = text[++i];
            switch (next) {
                case 'n': sb.Append('\n'); break;
                case 'r': sb.Append('\r'); break;
                case 't': sb.Append('\t'); break;
                case 'u': sb.Append((char)int.Parse(text.Substring(i + 1, 4), NumberStyles.HexNumber, Invariant)); i += 4; break;
                default: sb.Append(next); break;
            }
        }
        // Equal texts are one object, as in the game's writer.
        return string.Intern(sb.ToString());
    }

    static string[] Items(string list) {
        string inner = list.Substring(1, list.Length - 2);
        return inner.Length == 0 ? new string[0] : inner.Split(' ');
    }

    static object Parse(Type type, string text) {
        if (text == "null") return null;
        if (type == typeof(int)) return int.Parse(text, Invariant);
        if (type == typeof(float)) return ParseFloat(text);
        if (type == typeof(string)) return Unquote(text);
        // Arrays are built one by one: an empty LINQ result would be one shared empty array.
        string[] items = type.IsArray ? Items(text) : null;
        if (type == typeof(int[])) {
            var values = new int[items.Length];
            for (int i = 0; i < items.Length; ++i) values[i] = int.Parse(items[i], Invariant);
            return values;
        }
        if (type == typeof(float[])) {
            var values = new float[items.Length];
            for (int i = 0; i < items.Length; ++i) values[i] = ParseFloat(items[i]);
            return values;
        }
        throw new InvalidDataException("no value of " + type);
    }

    static readonly Regex LengthLine = new Regex(@"^(\w+)\.Length$");
    static readonly Regex FieldLine = new Regex(@"^(\w+)\[(\d+)\](?:\.(\w+))?$");

    static ConfigData FromDump(string[] lines) {
        var data = new ConfigData();
        foreach (string line in lines) {
            if (line.Length == 0) continue;
            int split = line.IndexOf(" = ", StringComparison.Ordinal);
            string name = line.Substring(0, split), text = line.Substring(split + 3);
            Match length = LengthLine.Match(name);
            if (length.Success) {
                FieldInfo table = typeof(ConfigData).GetField(length.Groups[1].Value);
                if (text != "null") table.SetValue(data, Array.CreateInstance(table.FieldType.GetElementType(), int.Parse(text, Invariant)));
                continue;
            }
            Match field = FieldLine.Match(name);
            if (!field.Success) throw new InvalidDataException("bad dump line: " + line);
            var rows = (Array)typeof(ConfigData).GetField(field.Groups[1].Value).GetValue(data);
            int index = int.Parse(field.Groups[2].Value, Invariant);
            if (!field.Groups[3].Success) continue;  // "Table_X[i] = null"
            object row = rows.GetValue(index);
            if (row == null) {
                row = Activator.CreateInstance(rows.GetType().GetElementType());
                rows.SetValue(row, index);
            }
            FieldInfo member = row.GetType().GetField(field.Groups[3].Value);
            member.SetValue(row, Parse(member.FieldType, text));
        }
        return data;
    }

    static ConfigData Read(byte[] bytes) {
        using (var stream = new MemoryStream(bytes)) return (ConfigData)new BinaryFormatter().Deserialize(stream);
    }

    static byte[] Write(ConfigData data) {
        using (var stream = new MemoryStream()) {
            new BinaryFormatter().Serialize(stream, data);
            return stream.ToArray();
        }
    }

    public static int Main(string[] args) {
        var utf8 = new UTF8Encoding(false);
        if (args.Length == 3 && args[0] == "dump") {
            File.WriteAllText(args[2], Dump(Read(File.ReadAllBytes(args[1]))), utf8);
            return 0;
        }
        if (args.Length == 3 && args[0] == "write") {
            File.WriteAllBytes(args[2], Write(FromDump(File.ReadAllLines(args[1], utf8))));
            return 0;
        }
        if (args.Length == 3 && args[0] == "bench") {
            byte[] bytes = File.ReadAllBytes(args[1]);
            int rounds = int.Parse(args[2], Invariant);
            ConfigData data = Read(bytes);
            // Warm: the code is compiled and the caches of the formatter are filled first.
            for (int i = 0; i < 20; ++i) Write(Read(bytes));
            var clock = Stopwatch.StartNew();
            for (int i = 0; i < rounds; ++i) Read(bytes);
            double read = clock.Elapsed.TotalMilliseconds * 1000 / rounds;
            clock.Restart();
            for (int i = 0; i < rounds; ++i) Write(data);
            double write = clock.Elapsed.TotalMilliseconds * 1000 / rounds;
            Console.WriteLine(string.Format(Invariant,
                "reference serialiser on {0} ({1} bytes): read {2:F1} us, write {3:F1} us (mean of {4})",
                args[1], bytes.Length, read, write, rounds));
            return 0;
        }
        Console.Error.WriteLine("usage: dump <file.bin> <dump.txt> | write <dump.txt> <file.bin> | bench <file.bin> <rounds>");
        return 2;
    }
}

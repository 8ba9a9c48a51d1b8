// The reference serialiser's side of the save-file peer check: GameSave+SaveData, PlayerCtr,
// PlayerModel, RewardChestInfo and Table_Constvar with the same names and fields as the game's
// (generic lists and dictionaries, enumerations as enumerations), read and written by the
// standard BinaryFormatter. Compiled as Assembly-CSharp, the library name the game's files carry.
//
//   mono Assembly-CSharp.exe dump <file> <dump.txt>     reads a save, writes its dump
//   mono Assembly-CSharp.exe write <dump.txt> <file>    builds the graph of a dump, writes it
//   mono Assembly-CSharp.exe bench <file> <rounds>      prints the mean time of a read and a write
//
// The dump is the one save_dump (SaveDump.cpp) writes: one line per value, in field order.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public enum LanguageMode { English = 0, SimpChinese = 1, TradChinese = 2 }
public enum PlayerCurStage { Login = 0, InGame = 1 }

[Serializable] public class Table_Constvar {
    public int maxChestNum; public int silverChestCD; public int goldChestCD; public int[] silverChestCardAtt;
    public int[] goldChestCardAtt; public float baseMove; public int bombDis; public float bombRange;
    public int bossBombDis; public float bossBomdRange;
}

[Serializable] public class RewardChestInfo {
    public long tgtTime; public int type; public int chapter; public bool beginOpen; public int pos;
    public Table_Constvar curCV;
}

[Serializable] public class PlayerModel {
    public int musicVolume; public int soundVolume; public LanguageMode curLanguage; public int id;
    public string userId; public string name; public int gold; public int diamond; public int lvl;
    public float atk; public float hp; public float fireRate; public float moveSpd; public int rank;
    public List<int> perk; public Dictionary<int, int> items; public List<RewardChestInfo> rwdChests;
    public int[] rwdInstOpenWay; public RewardChestInfo curOpenChest; public int curChap; public int curLvl;
    public long curOnlineStamp; public int watchSingleResultAdCount; public bool hasGuanZhu;
    public int floatRwdTimes; public Dictionary<int, int> soldierLvls;
    public Dictionary<int, int> premiumSoldierWatchCount; public int[] curTestPreSoldier;
    public Dictionary<int, Dictionary<int, long>> luckyUpgradeCD; public List<int> possessOutfit;
    public int curOutfit; public Dictionary<int, int> battleBuffList; public Dictionary<int, int> battleSquadList;
    public float battleHp; public int battlekillNum; public int battleGold; public int[] battleAdTestSoldierId;
    public Dictionary<string, bool> eventRec; public long firstLoginStamp;
}

[Serializable] public class PlayerCtr {
    public Dictionary<int, PlayerModel> playerInfoDic; public int curId; public int maxPlayerCount;
    public PlayerCurStage curStage;
}

public static class GameSave {
    [Serializable] public class SaveData {
        public List<object> _saveList; public string _version;
    }
}

sealed class Identity : IEqualityComparer<object> {
    public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
    public int GetHashCode(object o) { return RuntimeHelpers.GetHashCode(o); }
}

public static class SavePeer {
    const BindingFlags Fields = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic;

    static IEnumerable<FieldInfo> FieldsOf(Type type) {
        return type.GetFields(Fields).Where(f => !f.IsNotSerialized).OrderBy(f => f.MetadataToken);
    }

    static bool IsGeneric(Type type, Type definition) {
        return type.IsGenericType && type.GetGenericTypeDefinition() == definition;
    }

    // One value as the dump writes it.
    static string Scalar(object value) {
        if (value is bool) return (bool)value ? "true" : "false";
        if (value is float) return "0x" + BitConverter.ToUInt32(BitConverter.GetBytes((float)value), 0).ToString("x8");
        if (value is Enum) return Convert.ToInt64(value).ToString(CultureInfo.InvariantCulture);
        return Convert.ToString(value, CultureInfo.InvariantCulture);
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
                    if (c < 0x20) sb.Append("\\u").Append(((int)c).ToString("x4")); else sb.Append(c);
                    break;
            }
        }
        return sb.Append('"').ToString();
    }

    static string Unquote(string text) {
        var sb = new StringBuilder();
        for (int i = 1; i < text.Length - 1; i++) {
            char c = text[i];
            if (c != '\\') { sb.Append(c); continue; }
            char e = text[++i];
            switch (e) {
                case 'n': sb.Append('\n'); break;
                case 'r': sb.Append('\r'); break;
                case 't': sb.Append('\t'); break;
                case 'u': sb.Append((char)Convert.ToInt32(text.Substring(i + 1, 4), 16)); i += 4; break;
                default: sb.Append(e); break;
            }
        }
        return sb.ToString();
    }

    static object ParseScalar(Type type, string text) {
        if (type == typeof(bool)) return text == "true";
        if (type == typeof(float)) return BitConverter.ToSingle(BitConverter.GetBytes(Convert.ToUInt32(text.Substring(2), 16)), 0);
        if (type.IsEnum) return Enum.ToObject(type, long.Parse(text, CultureInfo.InvariantCulture));
        return Convert.ChangeType(text, type, CultureInfo.InvariantCulture);
    }

    class Dumper {
        readonly StringBuilder output = new StringBuilder();
        readonly Dictionary<object, int> ids = new Dictionary<object, int>(new Identity());

        public string Dump(object root) { Object(root, ""); return output.ToString(); }

        void Line(string path, string value) { output.Append(path).Append(" = ").Append(value).Append('\n'); }

        void Object(object o, string path) {
            foreach (FieldInfo f in FieldsOf(o.GetType())) Value(f.FieldType, f.GetValue(o), path.Length == 0 ? f.Name : path + "." + f.Name);
        }

        void Reference(object o, string path) {
            if (o == null) { Line(path, "null"); return; }
            int id;
            if (ids.TryGetValue(o, out id)) { Line(path, "-> #" + id); return; }
            id = ids.Count + 1;
            ids.Add(o, id);
            Line(path, o.GetType().FullName + " #" + id);
            Object(o, path);
        }

        void Value(Type type, object value, string path) {
            if (type.IsPrimitive || type.IsEnum) { Line(path, Scalar(value)); return; }
            if (type == typeof(string)) { Line(path, value == null ? "null" : Quote((string)value)); return; }
            if (type.IsArray) {
                if (value == null) { Line(path, "null"); return; }
                Line(path, "[" + string.Join(" ", ((Array)value).Cast<object>().Select(Scalar)) + "]");
                return;
            }
            if (IsGeneric(type, typeof(List<>))) {
                if (value == null) { Line(path, "null"); return; }
                var list = (IList)value;
                Line(path + ".Count", list.Count.ToString(CultureInfo.InvariantCulture));
                Type element = type.GetGenericArguments()[0];
                for (int i = 0; i < list.Count; i++) Value(element, list[i], path + "[" + i + "]");
                return;
            }
            if (IsGeneric(type, typeof(Dictionary<,>))) {
                if (value == null) { Line(path, "null"); return; }
                var map = (IDictionary)value;
                Line(path + ".Count", map.Count.ToString(CultureInfo.InvariantCulture));
                Type[] kv = type.GetGenericArguments();
                int i = 0;
                foreach (DictionaryEntry entry in map) {
                    string at = path + "[" + i++ + "]";
                    Value(kv[0], entry.Key, at + ".Key");
                    Value(kv[1], entry.Value, at + ".Value");
                }
                return;
            }
            Reference(value, path);
        }
    }

    // Builds a graph from a dump, consuming its lines in the order the dump wrote them.
    class Builder {
        readonly List<KeyValuePair<string, string>> lines = new List<KeyValuePair<string, string>>();
        readonly Dictionary<int, object> objects = new Dictionary<int, object>();
        int next;

        public Builder(string dump) {
            foreach (string line in File.ReadAllLines(dump, Encoding.UTF8)) {
                int at = line.IndexOf(" = ", StringComparison.Ordinal);
                lines.Add(new KeyValuePair<string, string>(line.Substring(0, at), line.Substring(at + 3)));
            }
        }

        public object Build() {
            var root = new GameSave.SaveData();
            Fill(root, "");
            if (next != lines.Count) throw new InvalidDataException("unread dump lines from " + lines[next].Key);
            return root;
        }

        string Take(string path) {
            if (next >= lines.Count || lines[next].Key != path) {
                throw new InvalidDataException("expected " + path + " at dump line " + (next + 1));
            }
            return lines[next++].Value;
        }

        void Fill(object o, string path) {
            foreach (FieldInfo f in FieldsOf(o.GetType())) f.SetValue(o, Value(f.FieldType, path.Length == 0 ? f.Name : path + "." + f.Name));
        }

        object Value(Type type, string path) {
            if (type.IsPrimitive || type.IsEnum) return ParseScalar(type, Take(path));
            if (type == typeof(string)) { string text = Take(path); return text == "null" ? null : Unquote(text); }
            if (type.IsArray) {
                string text = Take(path);
                if (text == "null") return null;
                Type element = type.GetElementType();
                string[] items = text.Substring(1, text.Length - 2).Split(new[] { ' ' }, StringSplitOptions.RemoveEmptyEntries);
                Array array = Array.CreateInstance(element, items.Length);
                for (int i = 0; i < items.Length; i++) array.SetValue(ParseScalar(element, items[i]), i);
                return array;
            }
            if (IsGeneric(type, typeof(List<>))) {
                var list = (IList)Activator.CreateInstance(type);
                int count = int.Parse(Take(path + ".Count"), CultureInfo.InvariantCulture);
                Type element = type.GetGenericArguments()[0];
                for (int i = 0; i < count; i++) list.Add(Value(element, path + "[" + i + "]"));
                return list;
            }
            if (IsGeneric(type, typeof(Dictionary<,>))) {
                var map = (IDictionary)Activator.CreateInstance(type);
                int count = int.Parse(Take(path + ".Count"), CultureInfo.InvariantCulture);
                Type[] kv = type.GetGenericArguments();
                for (int i = 0; i < count; i++) {
                    string at = path + "[" + i + "]";
                    object key = Value(kv[0], at + ".Key");
                    map.Add(key, Value(kv[1], at + ".Value"));
                }
                return map;
            }
            string reference = Take(path);
            if (reference == "null") return null;
            if (reference.StartsWith("-> #", StringComparison.Ordinal)) return objects[int.Parse(reference.Substring(4), CultureInfo.InvariantCulture)];
            int hash = reference.LastIndexOf(" #", StringComparison.Ordinal);
            Type actual = Type.GetType(reference.Substring(0, hash), true);
            object created = Activator.CreateInstance(actual, true);
            objects.Add(int.Parse(reference.Substring(hash + 2), CultureInfo.InvariantCulture), created);
            Fill(created, path);
            return created;
        }
    }

    static object Read(byte[] bytes) {
        using (var stream = new MemoryStream(bytes)) return new BinaryFormatter().Deserialize(stream);
    }

    static byte[] Write(object graph) {
        using (var stream = new MemoryStream()) {
            new BinaryFormatter().Serialize(stream, graph);
            return stream.ToArray();
        }
    }

    public static int Main(string[] args) {
        if (args.Length == 3 && args[0] == "dump") {
            var root = Read(File.ReadAllBytes(args[1]));
            if (!(root is GameSave.SaveData)) { Console.Error.WriteLine("the root is " + root.GetType().FullName); return 1; }
            File.WriteAllText(args[2], new Dumper().Dump(root), new UTF8Encoding(false));
            return 0;
        }
        if (args.Length == 3 && args[0] == "write") {
            File.WriteAllBytes(args[2], Write(new Builder(args[1]).Build()));
            return 0;
        }
        if (args.Length == 3 && args[0] == "bench") {
            byte[] bytes = File.ReadAllBytes(args[1]);
            int rounds = int.Parse(args[2], CultureInfo.InvariantCulture);
            object graph = Read(bytes);
            // Warm: the code is compiled and the caches of the formatter are filled first.
            for (int i = 0; i < 20; ++i) Write(Read(bytes));
            var clock = Stopwatch.StartNew();
            for (int i = 0; i < rounds; i++) Read(bytes);
            double read = clock.Elapsed.TotalMilliseconds * 1000 / rounds;
            clock.Restart();
            for (int i = 0; i < rounds; i++) Write(graph);
            double write = clock.Elapsed.TotalMilliseconds * 1000 / rounds;
            Console.WriteLine(string.Format(CultureInfo.InvariantCulture,
                "reference serialiser on {0} ({1} bytes): read {2:F1} us, write {3:F1} us (mean of {4})",
                args[1], bytes.Length, read, write, rounds));
            return 0;
        }
        Console.Error.WriteLine("usage: dump <file> <dump.txt> | write <dump.txt> <file> | bench <file> <rounds>");
        return 2;
    }
}

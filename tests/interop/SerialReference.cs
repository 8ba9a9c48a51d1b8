// Writes the reference data files of tests/engine/serial/data with the reference serialiser.
// The graphs are built exactly like the C++ graphs of tests/engine/serial/SampleGraphs.cpp:
// same values, same insertion order, every text a literal (so equal texts are one object).
// Build and run with tests/interop/make-reference-files.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public enum SampleMode { Off = 0, On = 1, Auto = 2 }

[Serializable]
public class SampleLeaf {
    public int id;
    public string label;
    public SampleLeaf(int id, string label) { this.id = id; this.label = label; }
}

[Serializable]
public class SampleKinds {
    public bool flag;
    public sbyte i8;
    public byte u8;
    public short i16;
    public ushort u16;
    public int i32;
    public uint u32;
    public long i64;
    public ulong u64;
    public float f32;
    public double f64;
    public string text;
    public int modeInt;
    public SampleMode modeRecord;
    public SampleMode modeRecord2;
    public int[] ints;
    public float[] floats;
    public string[] texts;
    public SampleLeaf[] leaves;
    public SampleLeaf first;
    public SampleLeaf none;
    public object any;
    public List<int> intList = new List<int>();
    public List<int> emptyList = new List<int>();
    public List<int> emptyList2 = new List<int>();
    public List<string> textList = new List<string>();
    public List<SampleLeaf> leafList = new List<SampleLeaf>();
    public List<object> objects = new List<object>();
    public Dictionary<int, int> counts = new Dictionary<int, int>();
    public Dictionary<int, int> emptyCounts = new Dictionary<int, int>();
    public Dictionary<string, bool> marks = new Dictionary<string, bool>();
    public Dictionary<int, SampleLeaf> leafById = new Dictionary<int, SampleLeaf>();
    public Dictionary<int, Dictionary<int, long>> nested = new Dictionary<int, Dictionary<int, long>>();
    public Dictionary<long, List<int>> lists = new Dictionary<long, List<int>>();
}

[Serializable]
public class SampleRow {
    public int id;
    public float rate;
    public int[] counts;
    public float[] factors;
    public int name;
}

[Serializable]
public class SampleText {
    public int id;
    public string simpChinese;
    public string english;
}

[Serializable]
public class SampleConfig {
    public SampleRow[] rows;
    public SampleText[] texts;
    public SampleRow[] empty;
}

[Serializable]
public class SampleChest {
    public long tgtTime;
    public int type;
    public int chapter;
    public bool beginOpen;
    public int pos;
    public SampleRow curCV;
}

[Serializable]
public class SampleModel {
    public int musicVolume;
    public int curLanguage;
    public string name;
    public int gold;
    public float hp;
    public List<int> perk = new List<int>();
    public Dictionary<int, int> items = new Dictionary<int, int>();
    public List<SampleChest> rwdChests = new List<SampleChest>();
    public int[] rwdInstOpenWay;
    public SampleChest curOpenChest;
    public long curOnlineStamp;
    public bool hasGuanZhu;
    public Dictionary<int, Dictionary<int, long>> luckyUpgradeCD = new Dictionary<int, Dictionary<int, long>>();
    public List<int> possessOutfit = new List<int>();
    public Dictionary<string, bool> eventRec = new Dictionary<string, bool>();
}

[Serializable]
public class SampleController {
    public Dictionary<int, SampleModel> playerInfoDic = new Dictionary<int, SampleModel>();
    public int curId;
    public int maxPlayerCount;
    public int curStage;
}

public static class SampleSave {
    [Serializable]
    public class Data {
        public List<object> _saveList = new List<object>();
        public string _version = "";
    }
}

public static class SerialReference {
    static void Write(string directory, string name, object graph) {
        using (var stream = File.Create(Path.Combine(directory, name))) {
            new BinaryFormatter().Serialize(stream, graph);
        }
    }

    static SampleKinds Kinds() {
        var a = new SampleLeaf(1, "alpha");
        var b = new SampleLeaf(2, "beta");
        var c = new SampleLeaf(3, "alpha");
        var k = new SampleKinds();
        k.flag = true;
        k.i8 = -8;
        k.u8 = 200;
        k.i16 = -1600;
        k.u16 = 60000;
        k.i32 = -320000;
        k.u32 = 4000000000;
        k.i64 = -6400000000000;
        k.u64 = 18000000000000000000;
        k.f32 = 1.5f;
        k.f64 = -2.25;
        k.text = "中文 text";
        k.modeInt = 2;
        k.modeRecord = SampleMode.On;
        k.modeRecord2 = SampleMode.Auto;
        k.ints = new int[] { 1, -2, 3 };
        k.floats = new float[] { 0.5f, -0.25f };
        k.texts = new string[] { "alpha", "", "中文 text" };
        var leaves = new List<SampleLeaf> { a, null, null, null, b };
        for (int i = 0; i < 300; i++) leaves.Add(null);
        leaves.Add(a);
        leaves.Add(null);
        k.leaves = leaves.ToArray();
        k.first = b;
        k.none = null;
        k.any = c;
        k.intList.Add(7);
        k.intList.Add(8);
        k.intList.Add(9);
        k.intList.Add(10);
        k.intList.Add(11);
        k.textList.Add("beta");
        k.textList.Add("gamma");
        k.leafList.Add(c);
        k.leafList.Add(a);
        k.objects.Add(b);
        k.counts.Add(5, 50);
        k.counts.Add(-1, 10);
        k.counts.Add(3, 30);
        k.counts.Add(4, 40);
        k.marks.Add("gamma", true);
        k.marks.Add("delta", false);
        k.leafById.Add(2, b);
        k.leafById.Add(9, null);
        var inner = new Dictionary<int, long>();
        inner.Add(3, -1);
        inner.Add(5, 123456789012);
        k.nested.Add(1001, inner);
        k.nested.Add(1002, new Dictionary<int, long>());
        var numbers = new List<int>();
        numbers.Add(1);
        k.lists.Add(77, numbers);
        k.lists.Add(78, new List<int>());
        return k;
    }

    static SampleRow Row(int id, float rate, int[] counts, float[] factors, int name) {
        var row = new SampleRow();
        row.id = id;
        row.rate = rate;
        row.counts = counts;
        row.factors = factors;
        row.name = name;
        return row;
    }

    static SampleText Text(int id, string simpChinese, string english) {
        var text = new SampleText();
        text.id = id;
        text.simpChinese = simpChinese;
        text.english = english;
        return text;
    }

    static SampleConfig Config() {
        var config = new SampleConfig();
        config.rows = new SampleRow[] {
            Row(1, 1.25f, new int[] { 10, 20, 30 }, new float[] { 0.5f }, 1001),
            Row(2, 2.5f, new int[0], new float[] { 1.5f, 2.5f }, 1002),
            Row(3, -0.75f, new int[] { 7 }, new float[0], 1001),
        };
        config.texts = new SampleText[] {
            Text(1001, "金币", "Gold"),
            Text(1002, "钻石", "Diamond"),
            Text(1003, "金币", "Gold"),
        };
        config.empty = new SampleRow[0];
        return config;
    }

    static SampleSave.Data Save() {
        var constvar = Row(0, 4.5f, new int[] { 600, 1800 }, new float[] { 1.5f }, 4);
        var model = new SampleModel();
        model.musicVolume = 20;
        model.curLanguage = 1;
        model.name = "NewPlayer";
        model.gold = 1800;
        model.hp = 100f;
        for (int i = 0; i < 5; i++) model.perk.Add(0);
        model.items.Add(2001, 3);
        var first = new SampleChest();
        first.tgtTime = 0;
        first.type = 0;
        first.chapter = 1;
        first.beginOpen = false;
        first.pos = 0;
        first.curCV = constvar;
        var second = new SampleChest();
        second.tgtTime = 1700000000;
        second.type = 1;
        second.chapter = 2;
        second.beginOpen = true;
        second.pos = 1;
        second.curCV = constvar;
        model.rwdChests.Add(first);
        model.rwdChests.Add(second);
        model.rwdInstOpenWay = new int[] { -1, 1, -1, -1 };
        model.curOpenChest = second;
        model.curOnlineStamp = 1700000123;
        model.hasGuanZhu = false;
        foreach (int soldier in new int[] { 1001, 1002 }) {
            var levels = new Dictionary<int, long>();
            for (int level = 3; level <= 15; level++) levels.Add(level, -1);
            model.luckyUpgradeCD.Add(soldier, levels);
        }
        model.eventRec.Add("first_battle", true);
        var controller = new SampleController();
        controller.playerInfoDic.Add(1, model);
        controller.curId = 1;
        controller.maxPlayerCount = 1;
        controller.curStage = 1;
        var data = new SampleSave.Data();
        data._saveList.Add(controller);
        return data;
    }

    public static void Main(string[] args) {
        string directory = args[0];
        Write(directory, "kinds.bin", Kinds());
        Write(directory, "config.bin", Config());
        Write(directory, "save.bin", Save());
    }
}

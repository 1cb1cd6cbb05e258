"""The name plate layouts under content/Prefabs/UI/: the heads over field, mine, tower, guild,
league and dungeon objects and over battle units. Written by tools/layouts/make_layouts.py.
"""
from prefab import FIT, WRAP, collider as box, label, sprite, widget


def W(w=10, h=10): return widget(w, h)
def S(name, w, h, d=2, atlas="Common"): return sprite(name, w, h, d, atlas)
def L(w, h, size=20, d=5, **extra): return label(size=size, depth=d, w=w, h=h, **extra)


# A plate's objects always carry their component list, and name their position before their
# activity, unlike the windows' nodes.
def N(name, comp=None, children=(), pos=None, active=None, collider=None):
    n = {"name": name, "layer": 5}
    if pos: n["position"] = list(pos)
    if active is not None: n["active"] = active
    comps = [comp] if comp else []
    if collider: comps.append(box(*collider))
    n["components"] = comps
    if children: n["children"] = list(children)
    return n


def layouts(_ui_root):
    out = {}
    def write(path, node): out[path] = node
    stars=[N("Sprite%d"%i,S("yw_xingxingpingji",20,20),active=False) for i in range(1,6)]
    write("Field/FieldHead",N("FieldHead",W(200,80),[
        N("HeadTop",W(200,40),[
            N("NameBgSp",S("yw_mingzidi",160,34,1)),
            N("Name",L(90,26,22, **FIT)),
            N("Level",L(40,26,24, **FIT)),
            N("BattleSP",S("yw_guaitoubiao",30,30),active=False),
            N("ItemSP",S("yw_guaitoubiao_suipian",30,30),active=False),
            N("TargetTag",S("jiantou",40,48),pos=(0,60,0),active=False)]),
        N("FootDown",W(120,24),stars)]))
    write("Field/TeleporterHead",N("TeleporterHead",W(160,60),[
        N("NamePart",W(160,34),[N("NameBg",S("yw_mingzidi",150,34,1)),N("Name",L(120,26,22, **FIT))]),
        N("Icon",S("yw_shangdian",40,40),active=False),
        N("TargetTag",S("jiantou",40,48),pos=(0,60,0),active=False)]))
    write("RobMine/TreasureHead",N("TreasureHead",W(200,80),[
        N("headtop",W(60,60),[N("TargetTag",S("lvjiantou",40,48),active=False)]),
        N("footdown",W(200,50),[N("Name",L(140,26,22, **FIT)),
            N("parBg",S("jindutiao_di",120,14,1),[N("parSp",S("jindutiao",116,10,2))],pos=(0,-24,0),active=False)])]))
    write("Battle/Head",N("Head",W(100,20),[
        N("BloodBg",S("xuetiao_di",80,10,1),[N("BloodSp",S("xuetiao_hong",78,8,2))]),
        N("AngerBg",S("nuqi_di",80,6,1),[N("AngerSp",S("nuqi",78,4,2))],pos=(0,-10,0))]))
    write("Pata/PaTaHead",N("PaTaHead",W(240,80),[
        N("headtop",W(60,60),active=False),
        N("footdown",W(240,60),[
            N("LevelName",L(100,26,22, **FIT),pos=(0,24,0)),
            N("fightBgSp",S("zhanli_di",120,28,1)),
            N("fightSp",S("zhanli",30,30,3)),
            N("Name",L(80,26,20, **FIT)),
            N("RewardBtn",S("baoxiang_xiao",40,40,4),collider=(40,40),active=False),
            N("lockSp",S("yw_suo",28,32,4),pos=(0,24,0),active=False)])]))
    war_top=lambda mark: N("headtop",W(120,120),[
        N("rowSp",S("jiantou",40,48),pos=(0,90,0),active=False),
        mark,
        N("desLb",L(140,26,20, **WRAP),pos=(0,-40,0))])
    write("GuildBattle/GuildBattleHead",N("GuildBattleHead",W(240,160),[
        war_top(N("TargetTag",S("yitongguan_biao",56,90),active=False)),
        N("footdown",W(240,40),[N("FlagSp",S("gonghui_qizhi",40,40,2)),N("Name",L(140,26,22, **FIT)),
            N("tagSp",S("biaoqian",60,26,2),[N("tagLb",L(50,22,18,3, **FIT))],active=False)])]))
    write("GuildBattle/GuildBattleShowHead",N("GuildBattleShowHead",W(160,40),[
        N("BloodBg",S("xuetiao_di",120,12,1),[N("BloodSp",S("xuetiao_hong",118,10,2))]),
        N("LLabel",L(140,26,20, **FIT),pos=(0,20,0),active=False),
        N("RLabel",L(140,26,20, **FIT),pos=(0,20,0),active=False)]))
    write("GuildBoss/GuildBossHead",N("GuildBossHead",W(160,120),[
        N("headtop",W(160,120),[N("fightSp",S("zhandouzhong",60,60),active=False),
            N("FlyDamage1",W(100,30),[N("Label",L(100,26,22, **FIT))],active=False),
            N("FlyDamage2",W(100,30),[N("Label",L(100,26,22, **FIT))],active=False)])]))
    role=lambda n,x: N(n,S("touxiangkuang",64,64,1),[N("RoleIcon",S("touxiang",56,56,2))],pos=(x,0,0))
    write("GuildBusiness/GuildCarHead",N("GuildCarHead",W(160,70),[role("Role1",-36),role("Role2",36)]))
    write("LeagueWar/LeagueWarCityHead",N("LeagueWarCityHead",W(240,160),[
        war_top(N("tagnode",W(60,90),[N("TargetTag",S("yitongguan_biao",56,90),active=False)])),
        N("footdown",W(240,40),[
            N("flagnode",W(40,40),[N("LeagueFlagCell",W(40,40),[N("flagbgsp",S("qizhi_di",40,40,2)),N("flagsp",S("qizhi_tubiao",30,30,3))])],pos=(-90,0,0)),
            N("Name",L(140,26,22, **FIT)),
            N("tagSp",S("biaoqian",60,26,2),[N("tagLb",L(50,22,18,3, **FIT))],pos=(90,0,0),active=False)])]))
    write("DunGeon/DunGeonLevelHead",N("DunGeonLevelHead",W(260,120),[
        N("headtop",W(260,60),[N("NameLb",L(160,26,22, **FIT)),N("EnemySp",S("chouhen",40,26),active=False),
            N("GuildNode",W(160,26),[N("GuildLb",L(140,22,18, **FIT))],pos=(0,-26,0),active=False)]),
        N("footdown",W(260,50),[N("LevelLb",L(80,26,22, **FIT)),
            N("ChangeBtn",S("anniu",100,40,2),[N("BtnLb",L(80,22,18,3, **FIT)),N("LeftLb",L(40,22,18,3, **FIT))],collider=(100,40),active=False)])]))
    return out

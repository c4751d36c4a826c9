/*
 * Defines the hotel's records through field lists, two of which are assembled from a shared head
 * and tail around a differing price entry. The rumour target supplies its own refresh, so it uses
 * VH_MODEL_FIELDS, the form MemCity also uses, instead of VH_MODEL_RECORD. Enquiries carry the
 * comparison that orders them.
 */
#pragma once
// The hotel: heroes offered for hire, star heroes, rumours about heroes and enquiries.

#include "Model/RecordFields.h"

// The hired and the star hero differ only in their price key.
#define VH_FIELDS_HotelHeroHead(F) \
    F(Int, affairsAdd, "affairsAdd") \
    F(Int, affairsBase, "affairsBase") \
    F(Int, braveryAdd, "braveryAdd") \
    F(Int, braveryBase, "braveryBase") \
    F(Int, commandAdd, "commandAdd") \
    F(Int, commandBase, "commandBase") \
    F(Int, cid, "cid") \
    F(Int, exp, "exp") \
    F(Int, face, "face") \
    F(Int64, genTime, "genTime")
// A change here or in the head reaches both hero records. Neither part has separators at its ends,
// so the price entry can stand directly between them.
#define VH_FIELDS_HotelHeroTail(F) \
    F(Int, id, "id") \
    F(Str, introduce, "introduce") \
    F(Int, level, "level") \
    F(Int, loyalty, "loyalty") \
    F(Str, name, "name") \
    F(Int, npcid, "npcid") \
    F(Int, sex, "sex") \
    F(Int, star, "star") \
    F(Int, wisdomAdd, "wisdomAdd") \
    F(Int, wisdomBase, "wisdomBase")

// Expands in order, so goldNeed falls between genTime and id.
#define VH_FIELDS_MemHotelHero(F) VH_FIELDS_HotelHeroHead(F) F(Int, goldNeed, "goldNeed") VH_FIELDS_HotelHeroTail(F)
struct MemHotelHero {
    VH_MODEL_RECORD(MemHotelHero, VH_FIELDS_MemHotelHero)
};

// The price member is moneyNeed here, so code shared with MemHotelHero cannot read the price under
// one name.
#define VH_FIELDS_MemHotelStarHero(F) VH_FIELDS_HotelHeroHead(F) F(Int, moneyNeed, "moneyNeed") VH_FIELDS_HotelHeroTail(F)
struct MemHotelStarHero {
    VH_MODEL_RECORD(MemHotelStarHero, VH_FIELDS_MemHotelStarHero)
};

#define VH_FIELDS_MemRumorHeroInfo(F) \
    F(Int, cid, "cid") \
    F(Int, face, "face") \
    F(Int, id, "id") \
    F(Str, name, "name") \
    F(Int, price, "price") \
    F(Int, type, "type") \
    F(Int, typeId, "typeid") /* the key is a C++ keyword */
struct MemRumorHeroInfo {
    VH_MODEL_RECORD(MemRumorHeroInfo, VH_FIELDS_MemRumorHeroInfo)
};

// A field added here is overwritten by refresh unless it is also saved and restored there.
// commandAdd is not among the kept additions; it comes from the other record.
#define VH_FIELDS_MemRumorTargetInfo(F) \
    F(Int, affairsAdd, "affairsAdd") \
    F(Int, affairsBase, "affairsBase") \
    F(Int, braveryAdd, "braveryAdd") \
    F(Int, braveryBase, "braveryBase") \
    F(Int, commandAdd, "commandAdd") \
    F(Int, commandBase, "commandBase") \
    F(Int, face, "face") \
    F(Str, introduce, "introduce") \
    F(Int, level, "level") \
    F(Str, name, "name") \
    F(Int, npcid, "npcid") \
    F(Int, province, "province") \
    F(Int, sex, "sex") \
    F(Int, star, "star") \
    F(Int, type, "type") \
    F(Int, uid, "uid") \
    F(Int, wisdomAdd, "wisdomAdd") \
    F(Int, wisdomBase, "wisdomBase") \
    F(Str, zi, "zi")
struct MemRumorTargetInfo {
    VH_MODEL_FIELDS(MemRumorTargetInfo, VH_FIELDS_MemRumorTargetInfo)
    // Everything but the three additions and the level, which the asker's own view keeps.
    void refresh(const MemRumorTargetInfo& other);
};

#define VH_FIELDS_MemAskTimeInfo(F) \
    F(Int, cid, "cid") \
    F(Int, id, "id") \
    F(Str, name, "name") \
    F(Int, npcid, "npcid") \
    F(Int, time, "time") \
    F(Int, uid, "uid")
// Times 30, 10 and 20 sort to 30, 20, 10. The comparison must stay strict: with ">=" two equal
// times would each come before the other, which standard sorting does not allow.
struct MemAskTimeInfo {
    VH_MODEL_RECORD(MemAskTimeInfo, VH_FIELDS_MemAskTimeInfo)
    // Latest enquiry first.
    static bool sort(const MemAskTimeInfo& a, const MemAskTimeInfo& b) { return a.time > b.time; }
};

"""Makes the plain and basic catalogues and the version file from content/catalogue.json, and fills the storage."""

import re

from .runner import ContentError, read_json

DIFFICULTIES = ("Easy", "Medium", "Hard", "Extreme")
_LABELS = {"KPop": 1, "USUK": 2, "JPop": 4, "EDM": 5, "Rock": 6, "Phonk": 7, "Kelvane": 20}
_TAGS = {
    "Vocals": 1, "Instrumentals": 2, "Hot": 3, "New": 4, "EDM": 5, "Pop": 6, "Rock": 7, "HipHop": 8, "Classical": 9,
    "Dance": 10, "Country": 11, "RnB": 12, "Folk": 13, "Jazz": 14, "Blue": 15, "Latin": 16, "NewRelease": 50,
    "Christmas": 51, "Halloween": 52, "FNF": 53,
}
_PRICES = {"Ads": {"Type": 1, "Value": 1}, "Free": {"Type": 4, "Value": 0}}
_SONG_DEFAULTS = {
    "SongLabels": [], "Tags": [], "Price": "Ads", "IsLocal": False, "isHitOfTheWeek": False, "ThemesID": -1,
    "coinEarnPerStar": 25,
}
_SONG_KEYS = {"ID", "Name", "SongNameDownload", "Author", "Difficult", "BackgroundID", *_SONG_DEFAULTS}
_REWARD_DAYS = 7


def read(content):
    """Gives the catalogue document as the game reads it."""
    source = content / "catalogue.json"
    written = read_json(source)
    try:
        songs = [_song(entry) for entry in written["Songs"]]
        _check_songs(songs, content)
        return {
            "Version": written["Version"],
            "MinVersionSupport": written["MinVersionSupport"],
            "FirstSongID": _starter(songs, written["FirstSongID"])["ID"],
            "SongTutorial": _starter(songs, written["TutorialSongID"]),
            "ListSong": songs,
        }
    except KeyError as error:
        raise ContentError(source, f"{error} is missing or unknown") from error
    except ValueError as error:
        raise ContentError(source, error) from error


def build_catalogue(build):
    plain = read(build.content)
    # The basic catalogue is the fallback without a server, so it lists only what the app carries.
    basic = plain | {"ListSong": [song for song in plain["ListSong"] if song["IsLocal"]]}
    _check_playable(basic["ListSong"], build.content / "catalogue.json")
    _check_albums(build.content / "data/ListAlbumData.json", {song["ID"] for song in plain["ListSong"]})

    prefix = read_json(build.content / "data/GameSettings/ZBGameSettings.json")["PrefixURLForGameDataFile"]
    stem = f"{prefix}_ListSongServers" if prefix else "ListSongServers"
    for name in {f"resources/{stem}", "resources/ListSongServers", f"storage/{stem}"}:
        build.write_json(f"{name}.json", plain)
    build.write_json("resources/ListSongBasic.json", basic)
    version = {"Version": plain["Version"], "VersionSongServes": plain["Version"]}
    for root in ("resources", "storage"):
        build.write_json(f"{root}/{prefix}_GameConfigVersion.json", version)
    build.write_json("storage/RemoteConfig.json", read_json(build.content / "data/RemoteConfigData.json"))


def _song(entry):
    song = _SONG_DEFAULTS | entry
    if odd_keys := song.keys() ^ _SONG_KEYS:
        raise ValueError(f"song {song.get('ID')}: {', '.join(sorted(odd_keys))} is missing or unknown")
    if song["Difficult"] not in DIFFICULTIES:
        raise ValueError(f"song {song['ID']}: the difficulty is not one of {', '.join(DIFFICULTIES)}")
    return song | {
        "Difficult": DIFFICULTIES.index(song["Difficult"]),
        "SongLabels": [_LABELS[name] for name in song["SongLabels"]],
        "Tags": [_TAGS[name] for name in song["Tags"]],
        "Price": _PRICES[song["Price"]],
        "isHotSong": "Hot" in song["Tags"],
    }


def _check_songs(songs, content):
    for key in ("ID", "SongNameDownload"):
        values = [song[key] for song in songs]
        if repeated := [value for value in values if values.count(value) > 1]:
            raise ValueError(f"two songs have the {key} {repeated[0]}")
    for song in songs:
        name = song["SongNameDownload"]
        if not isinstance(song["ID"], int) or song["ID"] < 1:
            raise ValueError(f"the ID of {name} is not a number from 1")
        if not re.fullmatch(r"\w+", name, re.ASCII):
            raise ValueError(f'"{name}" is part of an address, so it may hold only letters, digits and "_"')
        if not (content / "songs" / f"{name}.abc").exists():
            raise ValueError(f"the score songs/{name}.abc is missing")


def _starter(songs, song_id):
    for song in songs:
        if song["ID"] == song_id and song["IsLocal"] and song["Price"] == _PRICES["Free"]:
            return song
    raise ValueError(f"new players start on song {song_id}, so it must be free and built in")


def _check_playable(songs, source):
    if sum(song["Price"] != _PRICES["Free"] for song in songs) < _REWARD_DAYS:
        raise ContentError(source, f"the daily reward needs {_REWARD_DAYS} locked songs that are built in")
    if {song["Difficult"] for song in songs} != set(range(len(DIFFICULTIES))):
        raise ContentError(source, "battles need a built-in song of every difficulty")


def _check_albums(source, song_ids):
    for album in read_json(source):
        if unknown := {album["TopicSongID"], *album["SongIDs"]} - song_ids:
            raise ContentError(source, f"album {album['ID']} names song {min(unknown)}, which is not in the catalogue")

create table if not exists item_user (
  type integer primary key,
  qty integer not null default 0
);
create table if not exists food_user (
  id text primary key,
  qty integer not null default 0,
  give_count integer not null default 0
);
create table if not exists goods_user (
  id text primary key,
  level integer not null default 1,
  give_count integer not null default 0
);
create table if not exists golden_user (
  id text primary key,
  level integer not null default 1
);
create table if not exists badge_user (
  id text primary key,
  qty integer not null default 0
);
create table if not exists album_user (
  id text primary key,
  new integer not null default 0
);
create table if not exists house_active (
  type integer primary key,
  id text not null default '',
  finish_time integer not null default 0
);
create table if not exists house_snapshot (
  id text primary key,
  snapshot_time integer not null default 0,
  servant_frame_count integer not null default 0
);
create table if not exists house_snapshot_poo (
  seq integer,
  x integer,
  y integer,
  friendly integer,
  bonus integer
);
create table if not exists house_snapshot_golden (
  id text,
  x integer,
  y integer,
  last_effect_time integer
);
create table if not exists house_snapshot_servant (
  id text,
  motion_no integer,
  location_type integer
);
create table if not exists house_motion_user (
  id text primary key,
  new integer not null default 0,
  motion_tap_count integer not null default 0,
  motion_auto_count integer not null default 0
);
create table if not exists servant_user (
  id text primary key,
  level integer not null default 1,
  is_favorite integer not null default 0
);
create table if not exists servant_motion_user (
  id text,
  motion_no integer,
  tap_count integer,
  new integer
);
create table if not exists trade_item_user (
  trade_id text,
  trade_item_id text,
  is_open integer,
  is_receive integer
);
create table if not exists game_event_user (
  id text primary key
);
create table if not exists master_cache (
  collection_name text,
  document_name text,
  query_json_str text,
  data_json_str text
);

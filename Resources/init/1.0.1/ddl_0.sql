create index if not exists servant_motion_user_id on servant_motion_user (id, motion_no);

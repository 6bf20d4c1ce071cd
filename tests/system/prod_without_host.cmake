set(ENVIRONMENT "prod")
